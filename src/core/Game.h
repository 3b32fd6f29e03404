#pragma once

#include "interfaces/IScreen.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/worker/Worker.h"

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BackButton;
class OknoKomunikatu;
class OknoNewsy;
class WorkerKomunikator;
struct Nius;

// The root of the display tree: start-up (loading bar, then the worker,
// catalogue, progress, first screen and music, and one second later the
// slower services), and the one current screen, chosen by id, with the back
// history (which never holds the play screen).
class Game : public platform::Sprite {
public:
    static constexpr int WELCOME_SCREEN = 0;
    static constexpr int PLAY_SCREEN = 1;
    static constexpr int WYBORPLANSZY_SCREEN = 2;
    static constexpr int REGISTER_SCREEN = 3;  // reserved: no screen
    static constexpr int SETTINGS_SCREEN = 4;
    static constexpr int WYBORSETU_SCREEN = 5;
    static constexpr int OBSTACLES_SCREEN = 6;

    static constexpr const char* kMuzyka = "97885071";
    static constexpr double kOpoznienieUslug = 1.0;  // seconds after start
    static constexpr const char* kNieZapisano =
        "Your progress cannot be saved: the folder for saved games cannot be written.";
    static constexpr const char* kBezFolderu =
        "There is no folder for saved games: nothing you do in this run will be kept.";

    static int nrStrony;
    static unsigned _set;
    static bool graUruchomiona;

    using FabrykaEkranu = std::function<std::unique_ptr<IScreen>(Game&)>;

    struct Ustawienia {
        // Takes the entry's splash away when the game starts (may be empty).
        std::function<void()> usunSplash;
        platform::Worker::Mode trybWorkera = platform::Worker::Mode::Thread;
        // The asset manager (Assets) is made and loaded by the game itself;
        // off, the caller reports loading progress.
        bool ladujAssety = true;
        std::filesystem::path katalogAssetow;  // empty: the default asset folder
        SDL_Renderer* renderer = nullptr;
        // Seconds of loading work per frame; 0: one file a frame, so that
        // frames repeat from run to run.
        double budzetLadowania = 0;
    };

    explicit Game(Ustawienia ustawienia);
    ~Game() override;

    // Once, when loading is complete.
    void start();
    // Only the ids of a screen; any other is refused with a line on stderr.
    void zmienEkran(int id);
    void cofnij();
    IScreen* aktualnyEkran() const { return ekran_.get(); }
    IScreen* biezacyEkran() const { return aktualnyEkran(); }
    void ustawBackButton();
    // The window has new metrics: the back button, the loading bar and the
    // current screen are laid out again; the screen keeps its state.
    void ulozPonownie();
    // A notice about saving above everything, once per run: the first one
    // stands, later ones are left out (their lines on stderr stay).
    void pokazKomunikatZapisu(const std::string& tekst);
    // The notice that saved progress, energy or coins could not be read and
    // where the old file is kept, once per run; one that comes before the
    // screens waits for them.
    void pokazKomunikatOdczytu(const std::filesystem::path& zachowany);
    static std::string tekstOdczytu(const std::filesystem::path& zachowany);
    OknoKomunikatu* komunikat() const { return komunikat_.get(); }
    // Every notice shown in this run, in order.
    const std::vector<std::string>& pokazaneKomunikaty() const { return pokazaneKomunikaty_; }
    void ustawPasekLadowania(double p);
    // A loading report: widens the bar; the first report of 1 starts the game.
    void postepLadowania(double p);
    void wlaczMuzyke();
    // The deferred start: energy, then (once the privacy policy is accepted)
    // adverts, analytics, the news and the advert consent.
    void onTimeEnd();
    // A news window for the list, above everything; the news count as shown.
    void pokazNiusy(const std::vector<Nius>& niusy);
    // The news window while it is open, else null.
    OknoNewsy* oknoNewsy() const { return oknoNewsy_.get(); }

    // Per frame: loading, the current screen's update, the deferred start.
    void klatka();

    // Replaces how the screen of an id is built (the play screen registers
    // itself this way).
    void ustawFabrykeEkranu(int id, FabrykaEkranu fabryka);

    const std::vector<int>& historiaEkranow() const { return historiaEkranow_; }
    int idEkranu() const { return idEkranu_; }
    // The id of the screen shown now (the play screen included); -1 before the first.
    int idBiezacegoEkranu() const { return ekran_ ? idBiezacego_ : -1; }
    bool uslugiUruchomione() const { return uslugiUruchomione_; }
    BackButton* backButton() const { return backButton_; }
    WorkerKomunikator* workerKomunikator() const { return workerKomunikator_.get(); }
    // Stops the worker and joins its thread (also done by the destructor).
    void zatrzymajWorkera();

private:
    void wstawPasekLadowania();
    std::unique_ptr<IScreen> zbudujEkran(int id);
    // The news window, when shown, placed for the window metrics in force.
    void ulozOknoNewsy();
    void domyslneEkrany();
    // The services that talk to the outside, once the player allows it.
    void uruchomUslugiZewnetrzne();

    Ustawienia ustawienia_;
    std::map<int, FabrykaEkranu> fabryki_;
    platform::Handle<IScreen> ekran_;
    int idEkranu_ = 0;
    int idBiezacego_ = -1;
    std::vector<int> historiaEkranow_;
    platform::Sprite* kontenerEkranow_ = nullptr;
    BackButton* backButton_ = nullptr;
    platform::Quad* pasekLadowania_ = nullptr;
    double postepLadowania_ = 0;
    std::unique_ptr<WorkerKomunikator> workerKomunikator_;
    std::optional<double> czasStartu_;
    bool uslugiUruchomione_ = false;
    // Shows `tekst` at once, in place of a notice still up, or once the screens are there.
    void pokazKomunikat(const std::string& tekst);

    platform::Handle<OknoKomunikatu> komunikat_;
    bool komunikatPokazany_ = false;
    bool komunikatOdczytuPokazany_ = false;
    std::optional<std::string> czekajacyKomunikat_;
    std::vector<std::string> pokazaneKomunikaty_;
    bool rozszerzeniaUruchomione_ = false;  // the social-network events
    bool czekaNaZgode_ = false;             // the outside services wait for the privacy answer
    platform::Handle<OknoNewsy> oknoNewsy_;
};
