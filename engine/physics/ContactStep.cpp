#include "engine/physics/ContactStep.h"

#include <algorithm>

#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider2D.h"

namespace Engine {

void ContactStep::Run(World& world) {
    if (ColliderTree::RemovalCount() != removalsSeen) EndLostPairs();
    if (ColliderTree* tree = ColliderTree::Of(world)) {
        tree->Sync();
        for (Proxy* proxy : ChangedProxies(*tree)) Retest(*tree, *proxy);
    }
    Deliver();
}

ContactStep::PairKey ContactStep::KeyOf(uint64_t a, uint64_t b) { return std::minmax(a, b); }

std::vector<ContactStep::Proxy*> ContactStep::ChangedProxies(ColliderTree& tree) {
    std::vector<Proxy*> changed;
    auto look = [&changed](Proxy& proxy) {
        ColliderStanding standing = ColliderStanding::Of(*proxy.collider);
        if (!proxy.boxChanged && standing == proxy.standing) return;
        proxy.boxChanged = false;
        proxy.standing = standing;
        changed.push_back(&proxy);
    };
    bool bodiesChanged = Body2D::ChangeCount() != bodyChangesSeen;
    bodyChangesSeen = Body2D::ChangeCount();
    tree.TakeSynced([&](Proxy& proxy) {
        if (!bodiesChanged) look(proxy);
    });
    if (bodiesChanged) tree.ForEachProxy(look);
    return changed;
}

bool ContactStep::Touch(const Proxy& a, const Proxy& b) {
    // Always in creation order, so a pair tested from either side gets the same answer to the last bit.
    bool aFirst = a.collider->GetInstanceId() < b.collider->GetInstanceId();
    return aFirst ? a.box.Overlaps(b.box) : b.box.Overlaps(a.box);
}

void ContactStep::EndLostPairs() {
    removalsSeen = ColliderTree::RemovalCount();
    std::vector<PairKey> lost;
    for (const auto& [key, contact] : contacts) {
        if (contact->LostACollider()) lost.push_back(key);
    }
    for (PairKey key : lost) End(key);
}

// The colliders touching now and the partners before, both in creation order, walked side by side: a partner
// no longer touching ends its pair, a collider touching anew starts one. In a crowded place this beats looking
// each one up among all the contacts.
void ContactStep::Retest(const ColliderTree& tree, const Proxy& proxy) {
    std::vector<const Proxy*> touching = TouchingNow(tree, proxy);
    auto idOf = [](const Proxy* other) { return other->collider->GetInstanceId(); };
    std::sort(touching.begin(), touching.end(), [&](const Proxy* a, const Proxy* b) { return idOf(a) < idOf(b); });
    uint64_t id = proxy.collider->GetInstanceId();
    // A copy, since ending and starting pairs edit the list.
    std::vector<uint64_t> before = PartnersOf(id);
    std::sort(before.begin(), before.end());
    size_t next = 0;
    for (uint64_t partner : before) {
        while (next < touching.size() && idOf(touching[next]) < partner) Start(proxy, *touching[next++]);
        if (next < touching.size() && idOf(touching[next]) == partner) {
            ++next;
        } else {
            End(KeyOf(id, partner));
        }
    }
    while (next < touching.size()) Start(proxy, *touching[next++]);
}

std::vector<uint64_t> ContactStep::PartnersOf(uint64_t id) const {
    auto found = partners.find(id);
    return found == partners.end() ? std::vector<uint64_t>{} : found->second;
}

std::vector<const ContactStep::Proxy*> ContactStep::TouchingNow(const ColliderTree& tree, const Proxy& proxy) {
    std::vector<const Proxy*> touching;
    if (!proxy.standing.counts) return touching;
    tree.QueryArea(proxy.box.Lower(), proxy.box.Upper(), [&](const Proxy& other) {
        if (&other != &proxy && proxy.standing.CanPairWith(other.standing) && Touch(proxy, other))
            touching.push_back(&other);
    });
    return touching;
}

void ContactStep::Start(const Proxy& a, const Proxy& b) {
    uint64_t aId = a.collider->GetInstanceId();
    uint64_t bId = b.collider->GetInstanceId();
    bool aFirst = aId < bId;
    auto contact = std::make_shared<Contact>(aFirst ? *a.collider : *b.collider, aFirst ? *b.collider : *a.collider);
    PairKey key = KeyOf(aId, bId);
    contacts.emplace(key, contact);
    partners[aId].push_back(bId);
    partners[bId].push_back(aId);
    started.emplace_back(key, std::move(contact));
}

void ContactStep::End(PairKey key) {
    auto node = contacts.extract(key);
    if (node.empty()) return;
    ended.emplace_back(key, std::move(node.mapped()));
    Unlink(key.first, key.second);
    Unlink(key.second, key.first);
}

void ContactStep::Unlink(uint64_t from, uint64_t partner) {
    auto found = partners.find(from);
    if (found == partners.end()) return;
    std::erase(found->second, partner);
    if (found->second.empty()) partners.erase(found);
}

void ContactStep::Deliver() {
    // Callbacks may run another step or change anything, so the lists are taken out first. Exits come
    // before enters; within each, pairs go by their key: the earlier-created collider's creation
    // order, then the later one's.
    std::vector<Change> exits = std::exchange(ended, {});
    std::vector<Change> enters = std::exchange(started, {});
    auto byKey = [](const Change& a, const Change& b) { return a.first < b.first; };
    std::sort(exits.begin(), exits.end(), byKey);
    std::sort(enters.begin(), enters.end(), byKey);
    for (const Change& change : exits) change.second->DeliverExit();
    for (const Change& change : enters) change.second->DeliverEnter();
}

}  // namespace Engine
