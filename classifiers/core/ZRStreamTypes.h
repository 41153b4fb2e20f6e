#pragma once

// The two kinds of traffic between the components: feature vectors and training samples.

#include "classifiers/core/stream_types/Pins.h"
#include "classifiers/core/stream_types/TrainingSamples.h"
#include "platform/tethra/ValuePins.h"
