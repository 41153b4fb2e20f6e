#pragma once

// The classifiers' base classes, with labels, layer sizes and random weights.

#include "classifiers/core/basic_classifier/Classifiers.h"
#include "classifiers/core/basic_classifier/Labels.h"
#include "classifiers/core/basic_classifier/RealRng.h"
#include "classifiers/core/basic_classifier/TerminalLayer.h"
