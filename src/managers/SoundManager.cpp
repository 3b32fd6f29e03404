/*
 * Keeps two maps by id: the registered sounds, and one record with its channels for each id now
 * playing. playSound creates the record or adds an overlapping channel, and the end callback
 * reaches zakonczono with a channel number that tells which playback ended. Stops, finished mutes
 * and the end of the newest channel all go through zatrzymajIZapomnij, which takes the record out,
 * removes its fades and stops its channels. Fades hold a plain pointer to the record, so they must
 * be removed before it is destroyed.
 */
#include "managers/SoundManager.h"

#include "platform/tween/Juggler.h"

#include <cstdio>
#include <random>

double SoundManager::musicVOL = 0.5;
double SoundManager::soundsVOL = 0.8;

SoundManager& SoundManager::instance() {
    static SoundManager manager;
    return manager;
}

SoundManager::SoundManager() {
    // Fixed seed: the same requests give the same overlaps on every run.
    auto generator = std::make_shared<std::mt19937>(0x5eed);
    // The generator is shared through the pointer, so copies of this function continue one
    // sequence instead of each repeating it.
    losuj = [generator] { return std::uniform_real_distribution<double>(0.0, 1.0)(*generator); };
}

void SoundManager::zapomnij() {
    for (auto& [id, rec] : nowPlayingSounds) {
        platform::Juggler::main().removeTweens(rec.get());
        for (auto& k : rec->kanaly) k.kanal->stop();
    }
    nowPlayingSounds.clear();
    sounds.clear();
    zgloszoneBraki_.clear();
    minDlugoscSound = 150.0;
}

void SoundManager::addSound(const std::string& id, GameSound sound) { sounds.emplace(id, std::move(sound)); }

std::optional<SoundManager::Kanal> SoundManager::odtworz(const std::string& id, GameSound& sound, double volume,
                                                         int repetitions) {
    if (!sound.sound) return std::nullopt;
    // Numbers are not reused, even after zapomnij, so a late end callback cannot be taken for the
    // end of a newer playback.
    const std::uint64_t numer = ++numerKanalu_;
    std::shared_ptr<IKanal> kanal = sound.sound->play(volume, repetitions, [this, id, numer] { zakonczono(id, numer); });
    if (!kanal) return std::nullopt;
    return Kanal{numer, std::move(kanal), repetitions};
}

void SoundManager::playSound(const std::string& id, double volume, int repetitions, bool) {
    auto registered = sounds.find(id);
    if (registered == sounds.end()) {
        if (zgloszoneBraki_.insert(id).second)
            std::fprintf(stderr, "sound %s: not registered; nothing plays\n", id.c_str());
        return;
    }
    auto playing = nowPlayingSounds.find(id);
    if (playing == nowPlayingSounds.end()) {
        // The record is made only once a channel exists, so a failed start does not leave the id
        // marked as playing.
        if (auto kanal = odtworz(id, registered->second, volume, repetitions)) {
            auto rec = std::make_unique<Odtwarzanie>();
            rec->id = id;
            rec->type = registered->second.type;
            rec->kanaly.push_back(std::move(*kanal));
            nowPlayingSounds.emplace(id, std::move(rec));
        }
        return;
    }
    Odtwarzanie& rec = *playing->second;
    // Anything but an effect is left to play on: asking again for music that is playing neither
    // restarts nor overlaps it.
    if (rec.type != GameSound::FX_SOUND) return;
    minDlugoscSound = 50.0 + losuj() * 100.0;
    // Measured on the newest channel: a draw of 0.3 gives 50 + 30 = 80 ms, so a repeat at 60 ms is
    // dropped and one at 95 ms overlaps.
    if (rec.kanaly.back().kanal->positionMs() > minDlugoscSound) {
        // The earlier playback sounds on to its own end and stays reachable.
        if (auto kanal = odtworz(id, registered->second, volume, repetitions)) rec.kanaly.push_back(std::move(*kanal));
    }
}

void SoundManager::zakonczono(const std::string& id, std::uint64_t numer) {
    auto it = nowPlayingSounds.find(id);
    if (it == nowPlayingSounds.end()) return;
    Odtwarzanie& rec = *it->second;
    // Older overlaps that still sound are stopped along with it.
    if (rec.kanaly.back().numer == numer) {
        // The newest playback ended: the id has finished.
        zatrzymajIZapomnij(id);
        return;
    }
    // Only an older channel can go here, so the list keeps its newest one; the calls to back()
    // rely on a list that is never empty.
    std::erase_if(rec.kanaly, [numer](const Kanal& k) { return k.numer == numer; });
}

void SoundManager::zatrzymajIZapomnij(const std::string& id) {
    auto it = nowPlayingSounds.find(id);
    if (it == nowPlayingSounds.end()) return;
    // The record leaves the map before its channels stop, so an end callback raised by stop()
    // finds no entry and returns.
    std::unique_ptr<Odtwarzanie> rec = std::move(it->second);
    nowPlayingSounds.erase(it);
    platform::Juggler::main().removeTweens(rec.get());
    for (auto& k : rec->kanaly) k.kanal->stop();
}

void SoundManager::stopSound(const std::string& id, bool) { zatrzymajIZapomnij(id); }

void SoundManager::setVolume(const std::string& id, double volume) {
    auto it = nowPlayingSounds.find(id);
    if (it == nowPlayingSounds.end()) return;
    for (auto& k : it->second->kanaly) k.kanal->setVolume(volume);
}

void SoundManager::tweenVolume(const std::string& id, double target, double seconds,
                               std::function<void()> onComplete) {
    auto it = nowPlayingSounds.find(id);
    if (it == nowPlayingSounds.end()) return;
    Odtwarzanie* rec = it->second.get();
    // The fade starts from the newest channel's volume, and its steps then set all overlapping
    // channels to one common value.
    rec->volume = rec->kanaly.back().kanal->volume();
    // Each fade is its own property, so a second fade of the id runs beside the first.
    const std::string property = "volume" + std::to_string(++numerTweena_);
    platform::Juggler::main()
        .tween(rec, rec->token, seconds, platform::Ease::Linear)
        .animate(
            property, [rec] { return static_cast<float>(rec->volume); },
            [rec](float v) {
                rec->volume = v;
                for (auto& k : rec->kanaly) k.kanal->setVolume(v);
            },
            static_cast<float>(target))
        .onComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

void SoundManager::stopTween(const std::string& id) {
    auto it = nowPlayingSounds.find(id);
    if (it != nowPlayingSounds.end()) platform::Juggler::main().removeTweens(it->second.get());
}

void SoundManager::wycisz(bool tylkoEfekty, double seconds) {
    // The ids are gathered first because zatrzymajIZapomnij erases from the map, which must not
    // happen while a loop walks it; the methods below do the same.
    std::vector<std::string> ids;
    for (auto& [id, rec] : nowPlayingSounds)
        if (!tylkoEfekty || rec->type == GameSound::FX_SOUND) ids.push_back(id);
    for (const std::string& id : ids) {
        // Earlier fades go first: a new fade does not replace them, and both would keep setting
        // the volume.
        stopTween(id);
        tweenVolume(id, 0.0, seconds, [this, id] { zatrzymajIZapomnij(id); });
    }
}

void SoundManager::muteAllFxSound() { wycisz(true, 0.8); }

void SoundManager::muteAll() { wycisz(false, 1.0); }

void SoundManager::clearAllSounds() {
    std::vector<std::string> ids;
    for (auto& [id, rec] : nowPlayingSounds)
        if (rec->type == GameSound::FX_SOUND) ids.push_back(id);
    for (const std::string& id : ids) zatrzymajIZapomnij(id);
}

void SoundManager::stopLoopedSounds() {
    std::vector<std::string> ids;
    for (auto& [id, rec] : nowPlayingSounds) {
        if (rec->type != GameSound::FX_SOUND) continue;
        for (const Kanal& k : rec->kanaly)
            if (k.repetitions > 1) {
                ids.push_back(id);
                break;
            }
    }
    for (const std::string& id : ids) zatrzymajIZapomnij(id);
}

// An id being faded out still counts as playing until its record is removed.
bool SoundManager::soundIsPlaying(const std::string& id) const { return nowPlayingSounds.count(id) > 0; }
