#pragma once
// A test of the main window: settings with no port chosen, message boxes recorded, and
// the language modules' folders and the Spanish texts put back afterwards.
#include <gtest/gtest.h>
#include "support/AppHarness.h"
#include "core/MessageDlg.h"
#include "core/Translator.h"
#include <QStringList>

namespace korvel::test {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        escriuPortAlsAjustos(QString());
        setMessageDlgBackend(&boxes);
        carpetes = carpetesModulsIdioma();
    }
    void TearDown() override
    {
        carpetesModulsIdioma() = carpetes;
        carregaModulIdioma(3082);
        setMessageDlgBackend(nullptr);
    }
    RecordingMessageDlg boxes;
    QStringList carpetes;
};

} // namespace korvel::test
