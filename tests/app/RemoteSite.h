#pragma once
// A whole-program test on the remote link.
#include "support/AppHarness.h"
#include "support/Broker.h"
#include "support/MqttSimPeer.h"
#include "support/SimDevice.h"
#include "core/MessageDlg.h"
#include "core/Timing.h"
#include <gtest/gtest.h>

namespace korvel {

// The broker and the simulated communicator behind it, its frames every 100 ms and its
// records set by preparaEquip() before it starts; boxes recorded, time 20 times faster.
class ProgramaRemot : public ::testing::Test {
protected:
    virtual void preparaEquip() = 0;
    void SetUp() override
    {
        ASSERT_TRUE(broker.start()) << broker.output().toStdString();
        dev.setFrameInterval(100);
        preparaEquip();
        ASSERT_TRUE(peer.start(broker, dev.identifier()));
        escriuPortAlsAjustos(QString());
        setMessageDlgBackend(&boxes);
        setTimeScale(0.05);
    }
    void TearDown() override
    {
        setTimeScale(1.0);
        setMessageDlgBackend(nullptr);
    }

    Broker broker;
    SimDevice dev;
    MqttSimPeer peer{dev};
    RecordingMessageDlg boxes;
};

} // namespace korvel
