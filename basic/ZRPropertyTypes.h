#pragma once

#include <array>
#include <string_view>

#include "basic/Export.h"
#include "platform/dravenor/Persistent.h"
#include "platform/framework/Set.h"

namespace zerith {

enum TZRTerminationType : std::uint8_t {
  ttIteration,  ///< Stop once MaxIteration iterations have run.
  ttEpsilon,    ///< Stop after an iteration that changes the error by less than Epsilon.
};

constexpr std::array<std::string_view, 2> MemberNames(TZRTerminationType) { return {"ttIteration", "ttEpsilon"}; }

using TZRTerminationTypes = TSet<TZRTerminationType>;

/// Tells an iterative trainer when to stop: at whichever of the selected conditions is met first.
///
/// The setters take any value and notify nobody. A trainer reads the values anew at every test.
class ZERITH_BASIC_EXPORT TZRTerminationCriteria : public TKMPersistent {
 public:
  using TKMPersistent::TKMPersistent;

  /// Both conditions at first.
  TZRTerminationTypes TerminationTypes() const { return FTerminationTypes; }
  void SetTerminationTypes(TZRTerminationTypes AValue);

  /// 20 at first.
  Integer MaxIteration() const { return FMaxIteration; }
  void SetMaxIteration(Integer AValue);

  /// 0.03 at first.
  Real Epsilon() const { return FEpsilon; }
  void SetEpsilon(Real AValue);

  const TPropertyTable& PublishedProperties() const override;

 protected:
  TZRTerminationTypes FTerminationTypes{ttIteration, ttEpsilon};
  Integer FMaxIteration = 20;
  Real FEpsilon = 0.03;
};

}  // namespace zerith
