#pragma once

#include "Prelude.h"

namespace aror {

class MoviePlayerDelegate {
public:
    virtual ~MoviePlayerDelegate() = default;
    virtual void moviePlayerFinishedPlayback() = 0;
};

// This platform plays no movies: the player only logs what it is asked, and never tells a delegate of an end.
class MoviePlayer {
public:
    static MoviePlayer& sharedPlayer();
    void init();

    void setDelegate(MoviePlayerDelegate* delegate);
    void playMovie(const std::string& name);
    void stopMovie();
};

} // namespace aror
