#pragma once

#include <vector>

class Lina_Widok;

// An element view that owns ropes or chains: told which joint of them broke.
class IWlascicielLin {
public:
    virtual ~IWlascicielLin() = default;
    virtual void usunJointsa(int a, int b) = 0;
    // The ropes and chains it owns.
    virtual std::vector<Lina_Widok*> linyWlasciciela() const = 0;
};
