#pragma once

// A placed force that plays a bounce when the worker reports one (the spring).
class IOdbijajacaSila {
public:
    virtual ~IOdbijajacaSila() = default;
    virtual void odbij() = 0;
};
