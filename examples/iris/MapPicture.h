#pragma once

#include "classifiers/models/ZRSelfOrganizingMap.h"
#include "examples/iris/DataSet.h"

namespace zerith::iris {

/// Prints the grid with a symbol for the class of which each node attracts the most training rows.
void DrawMap(TZRSelfOrganizingMap& AMap, const TDataSet& AData);

}  // namespace zerith::iris
