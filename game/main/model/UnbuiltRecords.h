#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/main/model/ChildNodeData.h"
#include "game/main/model/ItemArchiveData.h"

namespace Game::Main::Model {

// The records of the scene being played that could not be made into items in this run (a
// model missing or broken, a creator that failed). Nothing of theirs may be lost for that:
// the save writes each back as it is stored, where it would have been written had it been
// built, and keeps the links that the items built have to it.
class UnbuiltRecords {
public:
    using Json = nlohmann::ordered_json;

    void Clear();
    // Every record the build tries, in the order it tries them.
    void Tried(std::uint32_t index);
    // A record that was not built, with the root key of the array it was read from.
    void Keep(std::shared_ptr<ItemArchiveData> record, const std::string& arrayKey);

    bool Empty() const { return kept.empty(); }
    bool Contains(std::uint32_t index) const { return kept.contains(index); }
    bool HasItemType(int type) const;

    // The array packed from the live items with the kept records of arrayKey added, each right
    // after the nearest record tried before it that the array holds, or first.
    Json Merge(Json packed, const std::string& arrayKey) const;
    // The live links of a depth group with the stored links to kept records added the same way.
    std::vector<ChildNodeData> MergeLinks(std::vector<ChildNodeData> live,
                                          const std::vector<ChildNodeData>& stored) const;

private:
    struct Kept {
        std::shared_ptr<ItemArchiveData> record;
        std::string arrayKey;
    };
    // For each place in current (0 before the first entry, p + 1 after entry p), the kept keys
    // of stored that go there, in their stored order.
    using Places = std::vector<std::vector<std::uint32_t>>;
    static Places Place(const std::vector<std::uint32_t>& current, const std::vector<std::uint32_t>& stored,
                        const std::function<bool(std::uint32_t)>& isKept);

    std::vector<std::uint32_t> tried;
    std::map<std::uint32_t, Kept> kept;
};

}  // namespace Game::Main::Model
