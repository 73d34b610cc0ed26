/*
 * Sets the stored pressed or normal colour on every listed part at once, with no fade, and passes
 * over references left unset.
 */
#include "ui/widgets/buttons/ButtonColor.h"

void ColoredItem::SetColor(Color color) const {
  if (image) image->SetColor(color);
  if (rawImage) rawImage->SetColor(color);
  if (text) text->SetColor(color);
}

void ButtonColor::HighLightColor() {
  for (const ColoredItem& item : coloredItems) item.SetColor(item.pressedColor);
}

void ButtonColor::RestoreColor() {
  for (const ColoredItem& item : coloredItems) item.SetColor(item.normalColor);
}
