#pragma once

#include "managers/GameSound.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Every sound of the game by id: the music and the effects. An id plays at
// most once at a time, except that an effect requested again more than
// 50..150 ms after its start overlaps itself; every channel of such an id is
// kept, so stop, volume and fades reach each. Volume fades run on the main
// juggler. Main thread only.
class SoundManager {
public:
    static double musicVOL;
    static double soundsVOL;

    static SoundManager& instance();

    // The first registration of an id stays.
    void addSound(const std::string& id, GameSound sound);
    // An id nobody registered plays nothing (one line on stderr).
    void playSound(const std::string& id, double volume, int repetitions = 1, bool flaga = false);
    void stopSound(const std::string& id, bool flaga = false);
    void setVolume(const std::string& id, double volume = 0.0);
    void tweenVolume(const std::string& id, double target = 0.0, double seconds = 2.0,
                     std::function<void()> onComplete = {});
    void stopTween(const std::string& id);
    void muteAllFxSound();
    void muteAll();
    void clearAllSounds();
    // Stops at once every effect that plays more than once in a row (the
    // looping ones); the rest sound on.
    void stopLoopedSounds();
    bool soundIsPlaying(const std::string& id) const;

    // The retrigger threshold of the last test, ms.
    double minDlugoscSound = 150.0;
    // A uniform real in [0, 1); replaceable for tests.
    std::function<double()> losuj;

    // Forgets every sound and playback (stopping them). Tests only.
    void zapomnij();

private:
    struct Kanal {
        std::uint64_t numer;
        std::shared_ptr<IKanal> kanal;
        int repetitions = 1;
    };
    struct Odtwarzanie {
        std::string id;
        std::vector<Kanal> kanaly;  // the newest last
        std::string type;
        double volume = 0.0;
        std::shared_ptr<char> token = std::make_shared<char>();
    };

    SoundManager();
    std::optional<Kanal> odtworz(const std::string& id, GameSound& sound, double volume, int repetitions);
    void zakonczono(const std::string& id, std::uint64_t numer);
    void zatrzymajIZapomnij(const std::string& id);
    void wycisz(bool tylkoEfekty, double seconds);

    std::map<std::string, GameSound> sounds;
    std::map<std::string, std::unique_ptr<Odtwarzanie>> nowPlayingSounds;
    std::set<std::string> zgloszoneBraki_;
    std::uint64_t numerKanalu_ = 0;
    std::uint64_t numerTweena_ = 0;
};
