/*
 * Stores neither the delegate nor the movie's name: each request returns after a debug line, so
 * callers must not wait for moviePlayerFinishedPlayback().
 */
#include "platform/MoviePlayer.h"

namespace aror {

MoviePlayer& MoviePlayer::sharedPlayer()
{
    return singleton<MoviePlayer>();
}

void MoviePlayer::init()
{
    logDebug("MoviePlayer init");
}

void MoviePlayer::setDelegate(MoviePlayerDelegate*)
{
    logDebug("MoviePlayer setDelegate");
}

void MoviePlayer::playMovie(const std::string&)
{
    logDebug("MoviePlayer playMovie inst");
}

void MoviePlayer::stopMovie()
{
    logDebug("MoviePlayer stopMovie inst");
}

} // namespace aror
