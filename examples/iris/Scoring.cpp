#include "examples/iris/Scoring.h"

#include <iomanip>
#include <iostream>
#include <random>

namespace zerith::iris {

std::vector<std::optional<Real>> Classify(TZRBasicClassifier& AModel, const std::vector<TRow>& ARows) {
  std::vector<std::optional<Real>> answers;
  TPFZRRealFeaturesSourcePin sensor;
  TPFRealSinkPin display([&](TPFPin&, Real AClass) { answers.back() = AClass; });
  sensor.Connect(AModel.InputPin());
  AModel.ClassOutputPin().Connect(display);

  for (const TRow& row : ARows) {
    answers.emplace_back();
    sensor.SubmitBuffer(row.Features);
  }
  return answers;
}

void CheckReload(TZRBasicClassifier& AModel, TZRBasicClassifier& AReloaded, const std::vector<TRow>& ARows) {
  // In a folder of its own, where nobody else can have put anything.
  const auto folder = std::filesystem::temp_directory_path() / Text("zerith-iris-", std::random_device()());
  if (!std::filesystem::create_directory(folder)) throw Exception(Text(folder.string(), " exists already"));
  AModel.SaveToFile(folder / "model");
  AReloaded.LoadFromFile(folder / "model");
  std::filesystem::remove_all(folder);

  if (Classify(AReloaded, ARows) != Classify(AModel, ARows))
    Fail<Exception>(AModel, "answers differently after a reload");
}

void Report(std::string_view ATitle, TZRBasicClassifier& AModel, TZRBasicClassifier& AReloaded,
            const std::vector<TRow>& ARows) {
  CheckReload(AModel, AReloaded, ARows);
  const auto answers = Classify(AModel, ARows);
  std::size_t right = 0;
  for (std::size_t i = 0; i < ARows.size(); ++i) right += answers[i] == static_cast<Real>(ARows[i].Class) ? 1U : 0U;

  const Real percent = 100.0 * static_cast<Real>(right) / static_cast<Real>(ARows.size());
  std::cout << "  " << std::left << std::setw(24) << ATitle << right << " of " << ARows.size() << " right ("
            << std::fixed << std::setprecision(1) << percent << "%), the same after saving and loading\n";
}

}  // namespace zerith::iris
