/*
 * Passes progress on to the image's fill and does nothing without an image.
 */
#include "game/objects/ParkInfo.h"

void ParkInfo::SetBar(float t) {
    if (engine::Image* image = bar.Get()) image->SetFillAmount(t);
}
