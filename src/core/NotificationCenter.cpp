/*
 * Holds one process-wide list of observers and gives each registration its own rising number.
 * Posting a name first collects the matching numbers, then looks each one up again just before its
 * call, so a call is free to change the list.
 */
#include "core/NotificationCenter.h"

#include <algorithm>

NotificationCenter& NotificationCenter::pobierzInstancje() {
    static NotificationCenter centrum;
    return centrum;
}

void NotificationCenter::dodajObserwatora(const void* objekt, const std::string& funkcja,
                                          std::function<void()> wywolanie) {
    for (const Obserwator& o : obserwatorzy)
        if (o.objekt == objekt && o.funkcja == funkcja) return;
    obserwatorzy.push_back({objekt, funkcja, std::move(wywolanie), nastepnyNumer_++});
}

void NotificationCenter::usunObserwatora(const void* objekt, const std::string& funkcja) {
    std::erase_if(obserwatorzy, [&](const Obserwator& o) { return o.objekt == objekt && o.funkcja == funkcja; });
}

void NotificationCenter::usunObserwatora(const void* objekt) {
    std::erase_if(obserwatorzy, [&](const Obserwator& o) { return o.objekt == objekt; });
}

void NotificationCenter::powiadom(const std::string& funkcja) {
    // Numbers rather than iterators, because a call that adds or removes observers can move the
    // vector's contents. An observer registered during the post is not in this list and waits for
    // the next one.
    std::vector<std::uint64_t> doWywolania;
    for (const Obserwator& o : obserwatorzy)
        if (o.funkcja == funkcja) doWywolania.push_back(o.numer);
    for (std::uint64_t numer : doWywolania) {
        auto it = std::find_if(obserwatorzy.begin(), obserwatorzy.end(),
                               [&](const Obserwator& o) { return o.numer == numer; });
        if (it == obserwatorzy.end()) continue;
        std::function<void()> wywolanie = it->wywolanie;  // the call may unregister it
        if (wywolanie) wywolanie();
    }
}
