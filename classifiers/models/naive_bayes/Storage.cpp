#include "classifiers/models/naive_bayes/Model.h"

namespace zerith {
namespace {

// Reads a list of ACount entries. Each takes at least a byte, so the count sizes nothing by itself.
template <class TReadEntry>
auto ReadListOf(TReader& AReader, std::size_t ACount, TReadEntry AReadEntry) {
  std::vector<decltype(AReadEntry())> entries;
  AReader.ReadListBegin();
  while (entries.size() < ACount) entries.push_back(AReadEntry());
  AReader.ReadListEnd();
  return entries;
}

template <class TEntries, class TWriteEntry>
void WriteListOf(TWriter& AWriter, const TEntries& AEntries, TWriteEntry AWriteEntry) {
  AWriter.WriteListBegin();
  for (const auto& entry : AEntries) AWriteEntry(entry);
  AWriter.WriteListEnd();
}

}  // namespace

TZRNaiveBayesModel TZRNaiveBayesModel::ReadModel(TReader& AReader) {
  AReader.ReadListBegin();
  const std::size_t classes = AReader.ReadCount();
  const std::size_t features = AReader.ReadCount();
  if (classes == 0 && features != 0) {
    throw EReadError(Text("TZRNaiveBayes: the stored data have ", features, " features and no class"));
  }

  const auto readCounts = [&] {
    return ReadListOf(AReader, features, [&] { return static_cast<Integer>(AReader.ReadCount()); });
  };
  const auto readVector = [&] { return AReader.ReadFloatList(features); };
  const auto readMatrix = [&] { return ReadListOf(AReader, features, [&] { return AReader.ReadFloats(features); }); };
  // A list of means may have any length. The sums before it have borne the feature count out.
  const auto readMeans = [&] {
    TVector means = AReader.ReadFloatList();
    means.resize(features);
    return means;
  };

  TZRNaiveBayesModel model;
  model.FLabels = TZRLabels::FromStored(AReader.ReadFloatList(classes));
  model.FCount = ReadListOf(AReader, classes, readCounts);
  model.FSum = ReadListOf(AReader, classes, readVector);
  model.FAvg = ReadListOf(AReader, classes, readMeans);
  model.FInvEigenValues = ReadListOf(AReader, classes, readVector);
  model.FProductSum = ReadListOf(AReader, classes, readMatrix);
  model.FCovRotateMats = ReadListOf(AReader, classes, readMatrix);
  model.FClasses = AReader.ReadFloatList(classes);
  AReader.ReadListEnd();
  return model;
}

void TZRNaiveBayesModel::WriteModel(TWriter& AWriter) const {
  const auto writeCounts = [&](const std::vector<Integer>& ACounts) {
    WriteListOf(AWriter, ACounts, [&](Integer ACount) { AWriter.WriteInteger(ACount); });
  };
  const auto writeVector = [&](const TVector& AVector) { AWriter.WriteFloatList(AVector); };
  const auto writeMatrix = [&](const TMatrix& AMatrix) {
    WriteListOf(AWriter, AMatrix, [&](const TVector& ARow) { AWriter.WriteFloats(ARow); });
  };

  AWriter.WriteListBegin();
  AWriter.WriteCount(ClassCount());
  AWriter.WriteCount(FeatureCount());
  AWriter.WriteFloatList(FLabels.Values());
  WriteListOf(AWriter, FCount, writeCounts);
  WriteListOf(AWriter, FSum, writeVector);
  WriteListOf(AWriter, FAvg, writeVector);
  WriteListOf(AWriter, FInvEigenValues, writeVector);
  WriteListOf(AWriter, FProductSum, writeMatrix);
  WriteListOf(AWriter, FCovRotateMats, writeMatrix);
  AWriter.WriteFloatList(FClasses);
  AWriter.WriteListEnd();
}

}  // namespace zerith
