/*
 * Converts a UserSave to and from the .NET binary serialization stream. Encoding first checks the
 * stage count and list capacity, then tries the one-pass shape writer; if that declines,
 * SaveGraphBuilder turns the save into a graph of numbered objects for WriteGraph. Decoding
 * mirrors this: the shape reader goes first, then ReadGraph and SaveGraphReader, whose exceptions
 * become error results at the outer function. Builder and reader share no table of members, so the
 * order of the values in one must match the indexes used in the other.
 */
#include "core/save/UserSaveFormat.h"

#include <stdexcept>

#include "core/save/UserSaveShape.h"
#include "platform/storage/NrbfReader.h"
#include "platform/storage/NrbfWriter.h"

namespace Managers::Data {
namespace {

namespace nrbf = storage::nrbf;

constexpr std::string_view kUserSaveClass = "Managers.Data.UserSave";
constexpr std::string_view kUserLevelDataClass = "Managers.Data.UserLevelData";
constexpr std::string_view kUserPowerUpDataClass = "Managers.Data.UserPowerUpData";
constexpr std::string_view kUserStageDataClass = "Managers.Data.UserStageData";
// The list's full name carries the element type's library; readers compare only this part.
constexpr std::string_view kStageListPrefix = "System.Collections.Generic.List`1[[Managers.Data.UserStageData,";

// The text up to the comma must stay equal to kStageListPrefix, or the reader would refuse the
// lists this builder names.
std::string StageListClass(const std::string& library) {
  return "System.Collections.Generic.List`1[[Managers.Data.UserStageData, " + library + "]]";
}

// Auto-properties are stored in fields the compiler names this way; a .NET reader matches members
// by these names.
std::string BackingField(std::string_view property) { return "<" + std::string(property) + ">k__BackingField"; }

nrbf::MemberInfo Int32Member(std::string name) {
  return {std::move(name), nrbf::TypeInfo::Primitive(nrbf::PrimitiveType::Int32)};
}
nrbf::MemberInfo BooleanMember(std::string name) {
  return {std::move(name), nrbf::TypeInfo::Primitive(nrbf::PrimitiveType::Boolean)};
}

// Builds the graph bottom-up: each object is added after the ones it refers to, so a reference
// always has an id to hold. With no time text and two stages the ids are stages 1 and 2, array 3,
// list 4, level data 5, power-ups 6, root 7. These are keys within the graph; the shape walk
// numbers its stream separately, with the root as 1.
class SaveGraphBuilder {
 public:
  explicit SaveGraphBuilder(const UserSaveEncoding& encoding) : _library(encoding.libraryName) {}

  nrbf::Graph Build(const UserSave& save, std::int32_t capacity) {
    const auto& levels = save.UserLevelData();
    nrbf::Value timeInfo = nrbf::NullValue{};
    // An absent text stays a null member and adds no object, while an empty text is still added as
    // a string. OptionalString relies on that difference to return nullopt only for the absent
    // one.
    if (save.NextHeartTimeInfo()) timeInfo = Add(nrbf::StringObject{*save.NextHeartTimeInfo()});
    // The values stand in the order of SaveLayout's members. The nested Add calls run before the
    // outer one, which is why the root receives the last id.
    _graph.rootId = Add(nrbf::ClassObject{SaveLayout(),
                                          {Int(save.Version()), Add(LevelData(levels, capacity)),
                                           Add(PowerUps(save.UserPowerUpData())), Int(save.HeartCount()),
                                           Int(save.GoldAmount()), timeInfo}})
                        .id;
    // The graph is moved out and _nextKey is not reset, so a builder serves for one Build only.
    return std::move(_graph);
  }

 private:
  static nrbf::Value Int(int value) { return nrbf::PrimitiveValue::Int32(value); }

  // Stores the object under the next free id and returns the reference that its parent will hold.
  // Ids start at 1 and are not reused.
  nrbf::ObjectRef Add(nrbf::Object object) {
    const nrbf::ObjectId id = _nextKey++;
    _graph.objects.emplace(id, std::move(object));
    return {id};
  }

  // The layout is shared and immutable, so many objects can point to one description of their
  // class.
  std::shared_ptr<const nrbf::ClassLayout> Layout(std::string_view name, std::vector<nrbf::MemberInfo> members) {
    return std::make_shared<const nrbf::ClassLayout>(
        nrbf::ClassLayout{std::string(name), _library, std::move(members)});
  }

  // SaveGraphReader::Read takes these six members by index, 0 for Version up to 5 for
  // NextHeartTimeInfo. Moving or inserting one here means changing Build, Read and the shape walk
  // together.
  std::shared_ptr<const nrbf::ClassLayout> SaveLayout() {
    return Layout(
        kUserSaveClass,
        {Int32Member(BackingField("Version")),
         {BackingField("UserLevelData"), nrbf::TypeInfo::Class(std::string(kUserLevelDataClass), _library)},
         {BackingField("UserPowerUpData"), nrbf::TypeInfo::Class(std::string(kUserPowerUpDataClass), _library)},
         Int32Member(BackingField("HeartCount")),
         Int32Member(BackingField("GoldAmount")),
         {BackingField("NextHeartTimeInfo"), nrbf::TypeInfo::String()}});
  }

  nrbf::ClassObject LevelData(const UserLevelData& levels, std::int32_t capacity) {
    auto layout = Layout(kUserLevelDataClass, {Int32Member("CurrentStage"),
                                               {"StageData", nrbf::TypeInfo::SystemClass(StageListClass(_library))}});
    return {std::move(layout), {Int(levels.CurrentStage), Add(StageList(levels.StageData, capacity))}};
  }

  nrbf::ClassObject StageList(const std::vector<UserStageData>& stages, std::int32_t capacity) {
    // Made once outside the loop, so that all stage objects share one layout instead of each
    // carrying its own.
    auto stageLayout = Layout(kUserStageDataClass, {Int32Member("InstantLevelNumber"), Int32Member("KissCountOnStage"),
                                                    BooleanMember("Finished"), BooleanMember("Locked")});
    nrbf::ArrayObject items{nrbf::TypeInfo::Class(std::string(kUserStageDataClass), _library), {}};
    items.items.reserve(static_cast<std::size_t>(capacity));
    for (const auto& stage : stages)
      items.items.emplace_back(Add(nrbf::ClassObject{
          stageLayout,
          {Int(stage.InstantLevelNumber), Int(stage.KissCountOnStage), nrbf::PrimitiveValue::Boolean(stage.Finished),
           nrbf::PrimitiveValue::Boolean(stage.Locked)}}));
    // Slots past the stages are kept as a count, not as items: 5 stages in a capacity of 8 give 3.
    // CheckedCapacity has already ensured that capacity is not below the stage count; otherwise
    // this unsigned subtraction would wrap.
    items.trailingNulls = static_cast<std::size_t>(capacity) - stages.size();

    // A list that only ever grew by appends has counted one change per item.
    const auto count = static_cast<std::int32_t>(stages.size());
    // The list is described without a library of its own, because it is a system class; the
    // library appears only inside its name and in the type of _items.
    auto listLayout = std::make_shared<const nrbf::ClassLayout>(
        nrbf::ClassLayout{StageListClass(_library),
                          std::nullopt,
                          {{"_items", nrbf::TypeInfo::Class(std::string(kUserStageDataClass) + "[]", _library)},
                           Int32Member("_size"),
                           Int32Member("_version")}});
    return {std::move(listLayout), {Add(std::move(items)), Int(count), Int(count)}};
  }

  nrbf::ClassObject PowerUps(const UserPowerUpData& powerUps) {
    return {Layout(kUserPowerUpDataClass,
                   {Int32Member("shuffleCount"), Int32Member("cupidArrowCount"), Int32Member("sealCount")}),
            {Int(powerUps.shuffleCount), Int(powerUps.cupidArrowCount), Int(powerUps.sealCount)}};
  }

  std::string _library;
  nrbf::Graph _graph;
  nrbf::ObjectId _nextKey = 1;
};

// Lets the nested read helpers give up from any depth. DecodeUserSaveThroughGraph catches exactly
// this type, so other exceptions pass through it.
class UnreadableSave : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Maps a checked graph onto the records, refusing anything that is not the save's shape.
class SaveGraphReader {
 public:
  explicit SaveGraphReader(const nrbf::Graph& graph) : _graph(graph) {}

  // The constructor takes the first four members, and the setters add gold and the time text.
  // Class has checked for six members before any index is used.
  UserSave Read() {
    const auto& root = Class(nrbf::ObjectRef{_graph.rootId}, kUserSaveClass, 6, "the root");
    UserSave save(Int32(root.members[0]), LevelData(root.members[1]), PowerUps(root.members[2]),
                  Int32(root.members[3]));
    save.SetGoldAmount(Int32(root.members[4]));
    save.SetNextHeartTimeInfo(OptionalString(root.members[5]));
    return save;
  }

 private:
  [[noreturn]] static void Fail(const std::string& what) { throw UnreadableSave(what); }

  // Follows a reference to its object. A null or a primitive is refused here, so a save whose
  // level data or power-ups are null does not decode.
  const nrbf::Object& Target(const nrbf::Value& value, std::string_view what) const {
    const auto* ref = std::get_if<nrbf::ObjectRef>(&value);
    if (ref == nullptr) Fail(std::string(what) + " is not an object");
    return *_graph.Find(ref->id);  // the reader resolved every reference
  }

  // Checks the kind, the class name and the exact member count, in that order. Callers depend on
  // the count check to index members without testing again. The library in the layout is not
  // compared.
  const nrbf::ClassObject& Class(const nrbf::Value& value, std::string_view name, std::size_t members,
                                 std::string_view what) const {
    const auto* object = std::get_if<nrbf::ClassObject>(&Target(value, what));
    if (object == nullptr) Fail(std::string(what) + " is not a class object");
    if (object->layout->name != name)
      Fail(std::string(what) + " is a " + object->layout->name + ", not a " + std::string(name));
    if (object->members.size() != members) Fail(std::string(what) + " has the wrong member count");
    return *object;
  }

  // The stored type must match exactly; nothing is converted, so an integer of another width is
  // refused even if its value would fit.
  static const nrbf::PrimitiveValue& Primitive(const nrbf::Value& value, nrbf::PrimitiveType type) {
    const auto* primitive = std::get_if<nrbf::PrimitiveValue>(&value);
    if (primitive == nullptr || primitive->type != type) Fail("a member has the wrong type");
    return *primitive;
  }
  static int Int32(const nrbf::Value& value) { return Primitive(value, nrbf::PrimitiveType::Int32).AsInt32(); }
  static bool Boolean(const nrbf::Value& value) { return Primitive(value, nrbf::PrimitiveType::Boolean).AsBoolean(); }

  std::optional<std::string> OptionalString(const nrbf::Value& value) const {
    if (std::holds_alternative<nrbf::NullValue>(value)) return std::nullopt;
    const auto* text = std::get_if<nrbf::StringObject>(&Target(value, "NextHeartTimeInfo"));
    if (text == nullptr) Fail("NextHeartTimeInfo is not a string");
    return text->text;
  }

  UserLevelData LevelData(const nrbf::Value& value) const {
    const auto& levels = Class(value, kUserLevelDataClass, 2, "UserLevelData");
    UserLevelData data;
    data.CurrentStage = Int32(levels.members[0]);
    data.StageData = Stages(levels.members[1]);
    return data;
  }

  // Reads the first _size entries of the backing array and ignores the rest. With _size 5 and an
  // array of 8, entries 5 to 7 are not looked at, whereas a null among the first five fails in
  // Target.
  std::vector<UserStageData> Stages(const nrbf::Value& value) const {
    const auto* list = std::get_if<nrbf::ClassObject>(&Target(value, "StageData"));
    if (list == nullptr || !list->layout->name.starts_with(kStageListPrefix)) Fail("StageData is not a stage list");
    const auto* items = std::get_if<nrbf::ArrayObject>(&Target(ListMember(*list, "_items"), "the stage array"));
    if (items == nullptr) Fail("the stage array is not an array");
    const int size = Int32(ListMember(*list, "_size"));
    // The negative test comes first, so the cast to an unsigned type only sees values it can keep.
    if (size < 0 || static_cast<std::size_t>(size) > items->Length()) Fail("the stage count does not fit the array");
    // What is read can be written back: a save never holds more stages than the writer takes.
    if (static_cast<std::size_t>(size) > kMaxSavedStages) Fail("more stages than a save holds");

    std::vector<UserStageData> stages;
    stages.reserve(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
      const auto& stage = Class(items->At(static_cast<std::size_t>(i)), kUserStageDataClass, 4, "a stage entry");
      stages.push_back(
          {Int32(stage.members[0]), Int32(stage.members[1]), Boolean(stage.members[2]), Boolean(stage.members[3])});
    }
    return stages;
  }

  // The list is the platform's class, so its members are found by their names.
  static const nrbf::Value& ListMember(const nrbf::ClassObject& list, std::string_view name) {
    // The values and the layout's members run in parallel, so the index of a name is also the
    // index of its value.
    for (std::size_t i = 0; i < list.members.size(); ++i)
      if (list.layout->members[i].name == name) return list.members[i];
    Fail("the stage list has no " + std::string(name));
  }

  UserPowerUpData PowerUps(const nrbf::Value& value) const {
    const auto& powerUps = Class(value, kUserPowerUpDataClass, 3, "UserPowerUpData");
    return {Int32(powerUps.members[0]), Int32(powerUps.members[1]), Int32(powerUps.members[2])};
  }

  const nrbf::Graph& _graph;
};

}  // namespace

// Doubles from 4 until the count fits: 1 to 4 give 4, 5 gives 8, 9 gives 16.
std::int32_t ListCapacityAfterAppends(std::size_t count) {
  if (count == 0) return 0;
  // Doubling stops at 2^30, since the next step would not fit the 32-bit result. Encoding stays
  // far below that, because CheckedCapacity limits the count before calling.
  std::int64_t capacity = 4;
  while (capacity < static_cast<std::int64_t>(count) && capacity <= 0x7FFFFFFF / 2) capacity *= 2;
  return static_cast<std::int32_t>(capacity);
}

namespace {

// The checks both encoders share; the capacity to write.
engine::Result<std::int32_t> CheckedCapacity(const UserSave& save, const UserSaveEncoding& encoding) {
  const std::size_t count = save.UserLevelData().StageData.size();
  // Tested before the capacity is worked out, so that the count is known to be small in the steps
  // that follow.
  if (count > kMaxSavedStages) return engine::Error{"too many stages to save"};
  const std::int32_t capacity = encoding.listCapacity.value_or(ListCapacityAfterAppends(count));
  // Both writers subtract the count from the capacity and rely on this check for a result of zero
  // or more. A capacity equal to the count is accepted and leaves no nulls.
  if (capacity < 0 || static_cast<std::size_t>(capacity) < count)
    return engine::Error{"list capacity below the stage count"};
  return capacity;
}

}  // namespace

engine::Result<std::vector<std::uint8_t>> EncodeUserSave(const UserSave& save, const UserSaveEncoding& encoding) {
  const auto capacity = CheckedCapacity(save, encoding);
  if (!capacity) return capacity.GetError();
  // No bytes here is not yet an error: the general path tries the same save again and supplies the
  // error message.
  if (auto bytes = EncodeSaveShape(save, encoding.libraryName, *capacity)) return std::move(*bytes);
  return storage::nrbf::WriteGraph(SaveGraphBuilder(encoding).Build(save, *capacity));
}

engine::Result<std::vector<std::uint8_t>> EncodeUserSaveThroughGraph(const UserSave& save,
                                                                     const UserSaveEncoding& encoding) {
  const auto capacity = CheckedCapacity(save, encoding);
  if (!capacity) return capacity.GetError();
  return storage::nrbf::WriteGraph(SaveGraphBuilder(encoding).Build(save, *capacity));
}

engine::Result<UserSave> DecodeUserSave(std::span<const std::uint8_t> bytes) {
  // A save this game wrote reads in one pass; anything else goes through the general reader.
  if (auto save = DecodeSaveShape(bytes)) return std::move(*save);
  return DecodeUserSaveThroughGraph(bytes);
}

engine::Result<UserSave> DecodeUserSaveThroughGraph(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return engine::Error{"unreadable save: empty"};
  auto graph = storage::nrbf::ReadGraph(bytes);
  if (!graph) return engine::Error{"unreadable save: " + graph.GetError().message};
  try {
    // The reader keeps only a reference to the graph, which lives until this function returns; the
    // UserSave it yields owns its own data.
    return SaveGraphReader(*graph).Read();
  } catch (const UnreadableSave& error) {
    return engine::Error{std::string("unreadable save: ") + error.what()};
  }
}

}  // namespace Managers::Data
