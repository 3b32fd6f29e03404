#pragma once

#include "platform/display/Handle.h"
#include "platform/display/Sprite.h"

#include <cstdint>
#include <string>
#include <vector>

class Sila_Widok;
class WorkerKomunikator;

// The forces placed on a board, in the order they were dropped. Hands out the
// smallest free force id, puts the views on the force layer and tells the
// worker (ADD_FORCE, REMOVE_FORCE). The layer owns the views; the list holds
// handles, so a view destroyed elsewhere simply drops out.
class PostawioneSily {
public:
    static constexpr const char* SPOWALNIACZ = "com.zembrikon.elementy.sily.Spowalniacz";

    // `komunikator` may be null: nothing is sent then.
    PostawioneSily(platform::Sprite& warstwaSil, WorkerKomunikator* komunikator);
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
    void ustawKomunikator(WorkerKomunikator* komunikator) { komunikator_ = komunikator; }

private:
    void uporzadkuj() const;

    platform::Sprite& warstwaSil_;
    WorkerKomunikator* komunikator_;
    mutable std::vector<platform::Handle<Sila_Widok>> sily_;
};
