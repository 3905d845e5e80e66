/*
 * Holds the records a scene build had to leave out and weaves them back into what a save writes.
 * The build logs indexes through Tried and hands failures to Keep; Merge then restores them among
 * the packed objects of one array, and MergeLinks does the same for stored links. Both ask Place
 * where the kept keys belong, then let Interleave move the current entries across and insert the
 * kept ones between them.
 */
#include "game/main/model/UnbuiltRecords.h"

#include <algorithm>

#include "game/core/const/AttributeName.h"

namespace Game::Main::Model {

namespace {

using Json = UnbuiltRecords::Json;

// current with the kept entries made by makeKept put at their places.
template <typename List, typename Places, typename MakeKept>
List Interleave(List current, const Places& places, MakeKept makeKept, List merged) {
    const auto addKept = [&](std::size_t place) {
        for (std::uint32_t key : places[place]) merged.push_back(makeKept(key));
    };
    addKept(0);
    for (std::size_t position = 0; position < current.size(); ++position) {
        merged.push_back(std::move(current[position]));
        addKept(position + 1);
    }
    return merged;
}

}  // namespace

void UnbuiltRecords::Clear() {
    tried.clear();
    kept.clear();
}

void UnbuiltRecords::Tried(std::uint32_t index) { tried.push_back(index); }

void UnbuiltRecords::Keep(std::shared_ptr<ItemArchiveData> record, const std::string& arrayKey) {
    // Read before the move below, which leaves record null.
    const std::uint32_t index = record->index;
    kept[index] = {std::move(record), arrayKey};
}

bool UnbuiltRecords::HasItemType(int type) const {
    return std::any_of(kept.begin(), kept.end(), [type](const auto& entry) {
        const ItemData* kind = entry.second.record->itemData;
        return kind != nullptr && kind->type == type;
    });
}

Json UnbuiltRecords::Merge(Json packed, const std::string& arrayKey) const {
    const auto inArray = [&](std::uint32_t index) {
        auto found = kept.find(index);
        return found != kept.end() && found->second.arrayKey == arrayKey;
    };
    // With nothing kept for this array, the packed array goes back just as it came.
    if (std::none_of(kept.begin(), kept.end(), [&](const auto& entry) { return entry.second.arrayKey == arrayKey; }))
        return packed;
    std::vector<std::uint32_t> indexes;
    for (const Json& object : packed) indexes.push_back(object.value(Const::AttributeName::INDEX, std::uint32_t{0}));
    const auto storedObject = [&](std::uint32_t index) {
        Json object = Json::object();
        kept.at(index).record->PackData(object);
        return object;
    };
    const Places places = Place(indexes, tried, inArray);
    return Interleave(std::move(packed), places, storedObject, Json::array());
}

std::vector<ChildNodeData> UnbuiltRecords::MergeLinks(std::vector<ChildNodeData> live,
                                                      const std::vector<ChildNodeData>& stored) const {
    const auto isKept = [this](std::uint32_t index) { return Contains(index); };
    if (std::none_of(stored.begin(), stored.end(), [&](const ChildNodeData& link) { return isKept(link.index); })) {
        return live;
    }
    const auto indexes = [](const std::vector<ChildNodeData>& links) {
        std::vector<std::uint32_t> keys;
        for (const ChildNodeData& link : links) keys.push_back(link.index);
        return keys;
    };
    const auto storedLink = [&stored](std::uint32_t index) {
        // The search cannot miss, since Place hands out only keys taken from stored.
        return *std::find_if(stored.begin(), stored.end(), [index](const auto& link) { return link.index == index; });
    };
    const Places places = Place(indexes(live), indexes(stored), isKept);
    return Interleave(std::move(live), places, storedLink, std::vector<ChildNodeData>());
}

// Walks stored with a cursor, place, that jumps to just after each key also found in current; kept
// keys absent from current gather at the cursor. With current 5, 9 and stored 3, 5, 7, 9, where 3
// and 7 are kept, 3 gets place 0 and 7 gets place 1, so the merge yields 3, 5, 7, 9. An empty
// current has the single place 0.
UnbuiltRecords::Places UnbuiltRecords::Place(const std::vector<std::uint32_t>& current,
                                             const std::vector<std::uint32_t>& stored,
                                             const std::function<bool(std::uint32_t)>& isKept) {
    std::map<std::uint32_t, std::size_t> placeAfter;
    for (std::size_t position = 0; position < current.size(); ++position) placeAfter[current[position]] = position + 1;
    Places places(current.size() + 1);
    std::size_t place = 0;
    // Keys neither in current nor kept are skipped and leave the cursor where it was.
    for (std::uint32_t key : stored) {
        auto found = placeAfter.find(key);
        if (found != placeAfter.end()) {
            // This can step backwards when current is ordered differently from stored.
            place = found->second;
        } else if (isKept(key)) {
            places[place].push_back(key);
        }
    }
    return places;
}

}  // namespace Game::Main::Model
