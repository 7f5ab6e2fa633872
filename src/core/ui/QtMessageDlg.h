#pragma once
// The program's real message boxes: modal, with custom captions; the self-closing ones
// close after their time.
#include "core/MessageDlg.h"

namespace korvel {

class QtMessageDlgBackend : public MessageDlgBackend {
public:
    int show(const DlgRequest& r) override;
};

// Makes the real boxes the program's boxes (at start, once the application exists).
void usaCaixesQt();

} // namespace korvel
