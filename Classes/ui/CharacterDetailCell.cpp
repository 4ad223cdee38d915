/*
 * Fills a row with a worker's name and a moving portrait. tick counts idleTime down, and each time
 * it passes zero another random animation is played and a new wait is drawn. An empty slot has no
 * figure, so the same tick does nothing there.
 */
#include "ui/CharacterDetailCell.h"

#include "characters/WorkerFactory.h"
#include "characters/WorkerModel.h"
#include "map/AnimationNode.h"

namespace aror {

void CharacterDetailCell::setCharacterModel(const Ref<CharacterModel>& model)
{
    reset();
    schedule(&CharacterDetailCell::tick);
    characterModel = model;
    subtitleLabel->setVisible(false);
    contentLayer->add(Sprite::create("ui-residents-popup-imagewin.png"), {38, 34}, 1);
    contentLayer->add(Sprite::create("ui-residents-popup-imagewin-shine.png"), {38, 34}, 3);
    title->setText(model ? model->getCharacterName() : "Empty Slot");
    if (model)
        addPortrait(model);
}

void CharacterDetailCell::addPortrait(const Ref<CharacterModel>& model)
{
    const auto figure = WorkerFactory::defaultFactory().getAnimNodeForWorker(as<WorkerModel>(model), FigureScale);
    // The row keeps its name and frame even if no figure can be made.
    if (!figure)
        return;
    // Stands between the frame at 1 and the shine at 3. The thumbnail must be set before
    // playIdleAnimation, which looks for the figure there.
    thumbnail = contentLayer->add(figure, {10, -5}, 2);
    figure->setScale(0.9f);
    playIdleAnimation();
    figure->setDefaultAnimation("breathing");
}

void CharacterDetailCell::tick(float dt)
{
    idleTime -= dt;
    if (idleTime < 0)
        playIdleAnimation();
}

void CharacterDetailCell::playIdleAnimation()
{
    static constexpr std::array Animations{"breathing", "waving-1", "waving-2", "waving-exagerated"};
    if (const auto figure = as<AnimationNode>(thumbnail)) {
        figure->playAnimation(randomOf(Animations), false);
        idleTime = static_cast<float>(randomBelow(5) + 5);
    }
}

} // namespace aror
