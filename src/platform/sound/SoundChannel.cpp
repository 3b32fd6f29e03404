/*
 * Each call looks up the open device afresh and passes the handle along, so no device pointer is
 * kept that could dangle. With no device the queries answer false or 0, and stop() and setVolume()
 * do nothing.
 */
#include "platform/sound/SoundChannel.h"

#include "platform/sound/AudioDevice.h"

namespace platform {

// SoundChannel forwards to the device that made it, if it is still open.
bool SoundChannel::isPlaying() const {
    AudioDevice* device = AudioDevice::current();
    return device && device->isPlaying(*this);
}
void SoundChannel::stop() const {
    if (AudioDevice* device = AudioDevice::current()) device->stop(*this);
}
void SoundChannel::setVolume(float volume) const {
    if (AudioDevice* device = AudioDevice::current()) device->setVolume(*this, volume);
}
float SoundChannel::volume() const {
    AudioDevice* device = AudioDevice::current();
    return device ? device->volume(*this) : 0.0f;
}
double SoundChannel::positionMs() const {
    AudioDevice* device = AudioDevice::current();
    return device ? device->positionMs(*this) : 0.0;
}

}  // namespace platform
