#include "elementy/sily/Pochylnia_Widok.h"

Pochylnia_Widok::Pochylnia_Widok(std::uint32_t id) : Sila_Widok(id) { _grafika("pochylnia"); }
