#pragma once

#include <string_view>

#include "classifiers/core/ZRBasicClassifier.h"
#include "examples/iris/DataSet.h"

namespace zerith::iris {

/// What the model sends on its class pin for each row that its input pin is given; nothing where it stays silent.
std::vector<std::optional<Real>> Classify(TZRBasicClassifier& AModel, const std::vector<TRow>& ARows);

/// Saves the model to a file, loads that into AReloaded, and throws unless both answer the rows alike.
void CheckReload(TZRBasicClassifier& AModel, TZRBasicClassifier& AReloaded, const std::vector<TRow>& ARows);

/// Runs CheckReload and prints how many of the rows the model gets right.
void Report(std::string_view ATitle, TZRBasicClassifier& AModel, TZRBasicClassifier& AReloaded,
            const std::vector<TRow>& ARows);

}  // namespace zerith::iris
