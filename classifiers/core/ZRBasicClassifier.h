#pragma once

// The frame on which every classifier stands, and the small types that several of them share.

#include "classifiers/core/basic_classifier/Classifiers.h"
#include "classifiers/core/basic_classifier/Labels.h"
#include "classifiers/core/basic_classifier/RealRng.h"
#include "classifiers/core/basic_classifier/TerminalLayer.h"
