// What every model promises alike.

#include <pthread.h>

#include <future>
#include <thread>

#include "tests/support/Expect.h"
#include "tests/support/Models.h"
#include "tests/support/Stored.h"
#include "tests/support/TemporaryFolder.h"

namespace zerith {
namespace {

using models::Answers;

void RunOnStackOf(std::size_t ABytes, std::packaged_task<void()> AWork) {
  const auto run = [](void* ATask) -> void* {
    (*static_cast<decltype(AWork)*>(ATask))();
    return nullptr;
  };
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, ABytes);
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attributes, run, &AWork), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
  AWork.get_future().get();
}

template <class TModel>
class Contract : public testing::Test {
 protected:
  static std::unique_ptr<TModel> Trained(Cardinal ASeed) {
    auto model = std::make_unique<TModel>();
    models::Configure(*model);
    models::Learn(*model, ASeed);
    return model;
  }

  void ExpectSameAsModel(TModel& ACopy) {
    EXPECT_EQ(Saved(ACopy), Saved(*FModel));
    EXPECT_EQ(Answers(ACopy), Answers(*FModel));
  }

  std::unique_ptr<TModel> FModel = Trained(1);
  std::unique_ptr<TModel> FOther = Trained(2);
};

using TModels = testing::Types<TZRKNearestNeighbor, TZRNaiveBayes, TZRRadialBasisFunctionNetwork, TZRNeuralNetwork,
                               TZRSelfOrganizingMap>;
TYPED_TEST_SUITE(Contract, TModels, );

TYPED_TEST(Contract, ComesBackFromAStreamThatHoldsMore) {
  TypeParam untrained;
  models::Configure(untrained);
  TMemoryStream stream;
  this->FModel->SaveToStream(stream);
  untrained.SaveToStream(stream);
  stream.SetPosition(0);
  ASSERT_NE(Answers(*this->FOther), Answers(*this->FModel));

  this->FOther->LoadFromStream(stream);
  this->ExpectSameAsModel(*this->FOther);
  this->FOther->LoadFromStream(stream);
  EXPECT_EQ(Saved(*this->FOther), Saved(untrained));
}

TYPED_TEST(Contract, ComesBackFromAFile) {
  const TTemporaryFolder folder;
  this->FModel->SaveToFile(folder / "model");
  TypeParam copy;
  models::Configure(copy);
  copy.LoadFromFile(folder / "model");
  this->ExpectSameAsModel(copy);
}

TYPED_TEST(Contract, ComesBackFromAFormOnlyWithSaveTraining) {
  EXPECT_EQ(FormOf(*this->FOther), FormOf(*this->FModel));

  this->FModel->SetSaveTraining(true);
  TypeParam copy;
  LoadForm(copy, FormOf(*this->FModel));
  this->ExpectSameAsModel(copy);
}

TYPED_TEST(Contract, RefusesTheDataOfAnotherClass) {
  const TBytes before = Saved(*this->FModel);
  const std::string name = this->FModel->ClassName();
  const std::string other = std::string(name).replace(0, 1, 1, 't');
  TBytes foreign = before;
  foreign.at(6) = 't';

  EXPECT_THAT([&] { Load(*this->FModel, foreign); },
              testing::ThrowsMessage<Exception>(Text("Wrong data. Expected ", name, " got ", other)));
  EXPECT_EQ(Saved(*this->FModel), before);
}

TYPED_TEST(Contract, RefusesEveryTruncationUnchanged) {
  const TBytes whole = Saved(*this->FOther);
  const TBytes before = Saved(*this->FModel);
  const TTable answers = Answers(*this->FModel);
  for (std::size_t size = 0; size < whole.size(); ++size) {
    ASSERT_THROW(Load(*this->FModel, Truncated(whole, size)), EReadError) << size;
    ASSERT_EQ(Saved(*this->FModel), before) << size;
  }
  EXPECT_EQ(Answers(*this->FModel), answers);
}

TYPED_TEST(Contract, AnswersOnThePinRoadAsToACall) {
  TDRPFSourcePin source;
  source.AddType(IPFDRRealBufferStream::GUID);
  source.Connect(this->FModel->InputPin());
  const auto send = [&](const Ref<IDRRealBuffer>& AInput) {
    source.Notify(TPFNotifyOperation::Create());
    source.SubmitBuffer(AInput);
  };
  EXPECT_EQ(Answers(*this->FModel, send), Answers(*this->FModel));
}

TYPED_TEST(Contract, RefusesAnEmptyReference) { EXPECT_THROW(this->FModel->Predict(nullptr), EArgumentException); }

TYPED_TEST(Contract, RaisesTheEventFirstAndSurvivesItsHandlers) {
  const auto input = Buffer(RandomTable(1, models::kFeatures, 1)[0]);
  std::string log;
  TPFRealSinkPin sink([&](TPFPin&, Real) { log += "class "; });
  this->FModel->ClassOutputPin().Connect(sink);
  this->FModel->SetOnResult(
      [&, word = std::string("the first handler ")](TObject& ASender, const auto& AFeatures, auto&) {
        EXPECT_EQ(&ASender, this->FModel.get());
        EXPECT_EQ(AFeatures, input);
        this->FModel->SetOnResult([&](TObject&, const auto&, auto&) { this->FModel.reset(); });
        log += word;
      });
  this->FModel->Predict(input);
  this->FModel->Predict(input);
  EXPECT_EQ(log, "the first handler class ");
}

TYPED_TEST(Contract, TheFeaturesOutliveTheEvent) {
  auto input = Buffer({1, 2, 3});
  TReals seen;
  this->FModel->SetOnResult([&](TObject&, const auto& AFeatures, auto&) {
    input.reset();
    ASSERT_NE(AFeatures, nullptr);
    seen = ValuesOf(AFeatures);
  });
  this->FModel->Predict(input);
  EXPECT_THAT(seen, ElementsAre(1, 2, 3));
}

TYPED_TEST(Contract, AWiringLoopEndsBeforeASmallStackDoes) {
#ifdef NDEBUG
  constexpr std::size_t kStack = 512 << 10;
#else
  constexpr std::size_t kStack = 4 << 20;
#endif
  TPFZRRealFeaturesSourcePin source;
  source.Connect(this->FModel->InputPin());
  this->FModel->SetOnResult([&](TObject&, const auto& AFeatures, auto&) { source.SubmitBuffer(AFeatures); });
  const auto send = [&] { source.SubmitBuffer(Buffer({1, 2, 3})); };
  EXPECT_THROW(RunOnStackOf(kStack, std::packaged_task<void()>(send)), EPFPinError);
}

TYPED_TEST(Contract, SeparateInstancesWorkOnSeparateThreads) {
  const TBytes saved = Saved(*this->FModel);
  std::vector<TTable> answers(3);
  {
    std::vector<std::jthread> threads;
    threads.reserve(answers.size());
    for (TTable& slot : answers) {
      threads.emplace_back([&saved, result = &slot] {
        const auto model = TestFixture::Trained(3);
        Load(*model, saved);
        *result = Answers(*model);
      });
    }
  }
  EXPECT_THAT(answers, Each(Answers(*this->FModel)));
}

}  // namespace
}  // namespace zerith
