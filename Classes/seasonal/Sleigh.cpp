/*
 * Gives the Transporter the look and sound of a sleigh, and leaves the driving to the base class.
 * The base vehicle is hidden, and the sledge pictures are added to the sleigh itself, so they stay
 * visible.
 */
#include "seasonal/Sleigh.h"

#include "core/WorldLayer.h"
#include "map/AnimationNode.h"
#include "map/Region.h"
#include "platform/CDXAudioManager.h"

namespace aror {

void Sleigh::init()
{
    Transporter::init();
    vehicle->setVisible(false);
    // The passenger sits between the two.
    add(Sprite::create("sledge-back.png"), {0, 25}, 0);
    add(Sprite::create("sledge-front.png"), {0, 25}, 10);
}

void Sleigh::pickupWorker(const Ref<WorkerView>& view)
{
    vehicle->playAnimation("taxi-moving");
    audio().playEffect("sleigh-bells.caf");
    Transporter::pickupWorker(view);
}

void Sleigh::transportWorker(const Ref<WorkerView>& view)
{
    // Depth 1 puts the passenger in front of the back picture at 0 and behind the front one at 10.
    board(view, {2, 14}, 1);
}

void Sleigh::playLoopSound()
{
    loopEffectId = audio().playEffect("sleigh-loop.caf", true);
}

void Sleigh::dropWorker(const Ref<WorkerView>& view)
{
    // The music stopped when the sleigh set off.
    const Region& region = *WorldLayer::sharedWorldLayer().getCurrentRegion();
    CDXAudioManager::sharedManager().playBackgroundMusic(region.getBgTrack());
    Transporter::dropWorker(view);
}

} // namespace aror
