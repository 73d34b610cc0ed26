#include "kit/tutorial/DressingTutorialVisualization.h"
