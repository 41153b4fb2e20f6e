#include "basic/ZRPropertyTypes.h"

#include "platform/framework/Property.h"

namespace zerith {

void TZRTerminationCriteria::SetTerminationTypes(TZRTerminationTypes AValue) {
  const auto guard = FLock->Guard();
  FTerminationTypes = AValue;
}

void TZRTerminationCriteria::SetMaxIteration(Integer AValue) {
  const auto guard = FLock->Guard();
  FMaxIteration = AValue;
}

void TZRTerminationCriteria::SetEpsilon(Real AValue) {
  const auto guard = FLock->Guard();
  FEpsilon = AValue;
}

const TPropertyTable& TZRTerminationCriteria::PublishedProperties() const {
  using T = TZRTerminationCriteria;
  static const TPropertyTable table =
      Publish<T>(TKMPersistent::PublishedProperties(),
                 {ValueProperty("TerminationTypes", &T::TerminationTypes, &T::SetTerminationTypes),
                  ValueProperty("MaxIteration", &T::MaxIteration, &T::SetMaxIteration),
                  ValueProperty("Epsilon", &T::Epsilon, &T::SetEpsilon)});
  return table;
}

}  // namespace zerith
