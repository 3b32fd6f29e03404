#pragma once

// An element view that owns ropes or chains: told which joint of them broke.
class IWlascicielLin {
public:
    virtual ~IWlascicielLin() = default;
    virtual void usunJointsa(int a, int b) = 0;
};
