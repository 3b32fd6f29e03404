#pragma once

#include "interfaces/IDzwiek.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace testsupport {

// A sound that records every playback as (volume, repetitions) and keeps
// every channel it played on, with its volume and whether it was stopped.
struct RecordingMusic : IDzwiek {
    struct Channel : IKanal {
        void stop() override { stopped = true; }
        void setVolume(double v) override { vol = v; }
        double volume() const override { return vol; }
        double positionMs() const override { return position; }
        double vol = 0;
        double position = 0;
        bool stopped = false;
    };
    std::shared_ptr<IKanal> play(double volume, int repetitions, std::function<void()>) override {
        plays.push_back({volume, repetitions});
        channel = std::make_shared<Channel>();
        channel->vol = volume;
        channels.push_back(channel);
        return channel;
    }
    // Channels not stopped.
    int playing() const {
        return static_cast<int>(std::count_if(channels.begin(), channels.end(), [](const auto& c) { return !c->stopped; }));
    }
    std::vector<std::pair<double, int>> plays;
    std::shared_ptr<Channel> channel;  // the last one
    std::vector<std::shared_ptr<Channel>> channels;
};

}  // namespace testsupport
