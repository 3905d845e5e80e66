#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/ColliderTree.h"
#include "engine/physics/Contact.h"

namespace Engine {

class World;

// The contacts of a world, brought up to the transforms once per fixed step. Only colliders that
// moved, switched or came new since the last step have their pairs re-tested, each against the
// colliders the tree finds near it; the tree hands over the colliders that reported a change, so the
// step's work follows the moving colliders. A body created or destroyed makes it look at every one.
// One step per world: it takes the tree's changes.
class ContactStep {
public:
    // Ends and starts the pairs that changed, then delivers their exits and enters.
    void Run(World& world);

private:
    // The pair's instance ids (creation order), the earlier-created collider first.
    using PairKey = std::pair<uint64_t, uint64_t>;
    using Change = std::pair<PairKey, std::shared_ptr<Contact>>;
    using Proxy = ColliderTree::Proxy;

    static PairKey KeyOf(uint64_t a, uint64_t b);
    std::vector<Proxy*> ChangedProxies(ColliderTree& tree);
    static std::vector<const Proxy*> TouchingNow(const ColliderTree& tree, const Proxy& proxy);
    static bool Touch(const Proxy& a, const Proxy& b);
    void EndLostPairs();
    void Retest(const ColliderTree& tree, const Proxy& proxy);
    std::vector<uint64_t> PartnersOf(uint64_t id) const;
    void Start(const Proxy& a, const Proxy& b);
    void End(PairKey key);
    void Unlink(uint64_t from, uint64_t partner);
    void Deliver();

    std::map<PairKey, std::shared_ptr<Contact>> contacts;
    // Each collider's partners in contacts, so a collider's pairs are found without a walk.
    std::unordered_map<uint64_t, std::vector<uint64_t>> partners;
    std::vector<Change> started;
    std::vector<Change> ended;
    uint64_t removalsSeen = 0;
    uint64_t bodyChangesSeen = 0;
};

}  // namespace Engine
