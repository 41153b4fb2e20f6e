#include "classifiers/models/ZRRadialBasisFunctionNetwork.h"
#include "tests/support/Expect.h"
#include "tests/support/Signals.h"
#include "tests/support/Stored.h"

namespace zerith {
namespace {

// One row per prototype: its category and its field.
TTable Prototypes(const TZRRadialBasisFunctionNetwork& AModel) {
  TTable rows;
  for (const auto& neuron : AModel.Neurons()) rows.push_back({neuron.Category(), neuron.InfluenceField()});
  return rows;
}

TEST(RadialBasisFunctionNetwork, CommitsAndShrinksPrototypes) {
  const struct {
    const char* What;
    TTable Samples;
    TReals Categories;
    TTable Expected;
  } cases[] = {
      {"a conflict, in city blocks", {{0, 0}, {3, 4}}, {1, 2}, {{1, 7}, {2, 7}}},
      {"only the newcomer has a least field", {{0}, {1.5}}, {1, 2}, {{1, 1.5}, {2, 2}}},
      {"on the very point", {{0}, {0}}, {1, 2}, {{1, 0}, {2, 2}}},
      {"on the rim nothing fires", {{0}, {4000}}, {1, 2}, {{1, 4000}, {2, 4000}}},
      {"covered by its own", {{0}, {5}}, {1, 1}, {{1, 4000}}},
      {"covered by its own and another", {{0}, {10}, {4}}, {1, 2, 1}, {{1, 10}, {2, 6}, {1, 6}}},
      {"the nearest conflict counts", {{0}, {10}, {7}}, {1, 2, 3}, {{1, 7}, {2, 3}, {3, 3}}},
      {"the background only shrinks", {{0}, {5}, {9000}}, {1, -1, -1}, {{1, 5}}},
  };
  TZRRadialBasisFunctionNetwork model;
  model.Background().SetEnabled(true);
  model.Background().SetCategory(-1);
  for (const auto& test : cases) {
    Train(model, test.Samples, test.Categories);
    EXPECT_EQ(Prototypes(model), test.Expected) << test.What;
  }
}

TEST(RadialBasisFunctionNetwork, ReportsEveryNearestFiringPrototypeAndSendsTheFirst) {
  TZRRadialBasisFunctionNetwork model;
  Load(model, Stored(model.ClassName().c_str(),
                     List(9.0, 50.0, 1, 9.0, 1.0, 5.0, 1, -2.0, 8.0, 1.0, 1, 1.0, 2.0, 5.0, 2, 2.0, 77.0)));
  TTable reported;
  model.SetOnResult([&](TObject&, const Ref<IDRRealBuffer>&, TZRRadialBasisFunctionResult& AResult) {
    reported.emplace_back();
    if (AResult.Count() > 0) model.Clear();  // the result keeps its prototypes alive
    for (const auto& entry : AResult)
      reported.back().insert(reported.back().end(), {entry.Neuron().Category(), entry.Distance()});
  });
  const TRealRecorder sent(model.ClassOutputPin());
  model.Predict(Buffer({100}));
  model.Predict(Buffer({0}));

  EXPECT_EQ(reported, (TTable{{}, {1, 2, 2, 2}}));
  EXPECT_THAT(sent.Values, ElementsAre(1));
}

TEST(RadialBasisFunctionNetwork, StoresItsPrototypesAndRefusesBadCounts) {
  TZRRadialBasisFunctionNetwork model;
  model.SetMaxInfluenceField(3);
  model.Train(Buffer({1, 2}), 0);
  Train(model, {{9}}, {6}, true);
  const char* name = "TZRRadialBasisFunctionNetwork";
  for (const int count : {-1, 2000000000})
    EXPECT_THROW(Load(model, Stored(name, List(1.0, 1.0, count, 0.0))), EReadError);

  EXPECT_EQ(Saved(model), Stored(name, List(0.0, 3.0, 2, 1.0, 2.0, 6.0, 3.0, 1, 9.0)));
}

}  // namespace
}  // namespace zerith
