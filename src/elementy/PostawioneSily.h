#pragma once

#include "platform/display/Handle.h"
#include "platform/display/Sprite.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class ByteBuffer;
class Channel;
}  // namespace platform
class Sila_Widok;

// The forces placed on a board, in the order they were dropped. Hands out the
// smallest free force id, puts the views on the force layer and tells the
// worker (ADD_FORCE, REMOVE_FORCE). The layer owns the views; the list holds
// handles, so a view destroyed elsewhere simply drops out.
class PostawioneSily {
public:
    static constexpr const char* SPOWALNIACZ = "com.zembrikon.elementy.sily.Spowalniacz";

    // Records are written into `bajty` and their codes sent on `doWorkera`
    // (the worker link's positionBytes and mainToWorker_message); with either
    // null nothing is sent.
    PostawioneSily(platform::Sprite& warstwaSil, platform::Channel* doWorkera, platform::ByteBuffer* bajty);
    ~PostawioneSily();
    PostawioneSily(const PostawioneSily&) = delete;
    PostawioneSily& operator=(const PostawioneSily&) = delete;

    // The smallest id 0, 1, 2, ... that no placed force has.
    std::uint32_t wolneIdSily() const;
    // A new view of `klasa` + "_Widok" at (x - planszaX, y - planszaY), on top
    // of the force layer, then ADD_FORCE (a slowing field also
    // CREATE_DEFORMERS with its id). An unknown class is reported on stderr
    // and changes nothing; the result is then null.
    Sila_Widok* dodajSile(const std::string& klasa, double x, double y, double planszaX = 0, double planszaY = 0);
    // Takes a placed force off the board and sends REMOVE_FORCE with its id.
    // False, and nothing sent, when `sila` is not (or no longer) placed.
    bool usunSile(Sila_Widok* sila);
    bool czyPostawiona(const Sila_Widok* sila) const;
    // The first placed force with that id, or null.
    Sila_Widok* znajdzSile(std::uint32_t id) const;
    Sila_Widok* pierwszaSila() const;
    // SPRING_BOUNCE: the spring with that id plays its launch.
    void odbijSprezyne(std::uint32_t id);
    // Every view destroyed, the list emptied; nothing is sent.
    void wyczysc();

    std::vector<Sila_Widok*> lista() const;

private:
    void uporzadkuj() const;
    bool moznaWyslac() const { return doWorkera_ && bajty_; }

    platform::Sprite& warstwaSil_;
    platform::Channel* doWorkera_;
    platform::ByteBuffer* bajty_;
    mutable std::vector<platform::Handle<Sila_Widok>> sily_;
};
