/*
 * Turns the enabled mesh renderers and particle systems into instanced batches for one camera.
 * Build collects a transform and tint per object in unsorted_ and, for batched geometry, items
 * that refer to them by index; Group then sorts the items and copies the instances into instances_
 * so that each batch covers one contiguous run. Every Build replaces the previous result, and the
 * batches hold raw mesh and material pointers, so they are meant to be drawn before the scene
 * changes.
 */
#include "platform/render/RenderQueue.h"

#include <algorithm>
#include <tuple>

#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/EnabledSet.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace gy {

namespace {

const Material& DefaultMaterial() {
    static const Material material = [] {
        Material m;
        m.name = "Default";
        m.color = Color::gray();
        return m;
    }();
    return material;
}

}  // namespace

// With two materials, submesh 5 gets materials[1]. A null entry falls back to the default just as
// an empty list does.
const Material& RenderQueue::MaterialFor(const MeshRenderer& renderer, std::size_t subMesh) {
    const std::size_t count = renderer.materials.size();
    const Material* material = count == 0 ? nullptr : renderer.materials[std::min(subMesh, count - 1)].get();
    return material ? *material : DefaultMaterial();
}

void RenderQueue::Build(const Quat& cameraRotation, std::uint32_t layerMask) {
    items_.clear();
    unsorted_.clear();
    deformed_.clear();
    const auto drawn = [layerMask](const Component& c) {
        const int layer = c.gameObject().layer();
        // A layer outside 0 to 31 has no mask bit and is drawn whatever the mask; testing that
        // first also avoids an undefined shift.
        return layer < 0 || layer > 31 || (layerMask >> layer & 1u) != 0;
    };
    for (const MeshRenderer* renderer : EnabledSet<MeshRenderer>::Of()) {
        if (renderer->mesh && drawn(*renderer)) AddRenderer(*renderer);
    }
    for (const ParticleSystem* system : EnabledSet<ParticleSystem>::Of()) {
        if (drawn(*system)) AddParticles(*system, cameraRotation);
    }
    Group();
}

void RenderQueue::AddRenderer(const MeshRenderer& renderer) {
    const auto instance = static_cast<std::uint32_t>(unsorted_.size());
    unsorted_.push_back({renderer.transform().localToWorldMatrix(), Color::white()});
    // A deformed renderer takes an instance slot but adds no items, which keeps it out of the
    // batches.
    if (renderer.isDeformed()) {
        deformed_.push_back({&renderer, instance});
        return;
    }
    const Mesh* mesh = renderer.mesh.get();
    for (std::uint32_t s = 0; s < mesh->subMeshes.size(); ++s) {
        const Material& material = MaterialFor(renderer, s);
        items_.push_back({mesh, &material, s, instance, material.transparent});
    }
}

void RenderQueue::AddParticles(const ParticleSystem& system, const Quat& cameraRotation) {
    const Mesh* quad = MeshFactory::Quad().get();
    const Material* material = system.material ? system.material.get() : &DefaultMaterial();
    for (const Particle& p : system.particles()) {
        const auto instance = static_cast<std::uint32_t>(unsorted_.size());
        unsorted_.push_back({Mat4::TRS(p.position, cameraRotation, Vec3::one() * p.size), p.color});
        items_.push_back({quad, material, 0, instance, material->transparent});
    }
}

void RenderQueue::Group() {
    // Opaque items come first because false sorts before true. Mesh and material compare by
    // address, which is enough to make equal ones neighbours; the instance index comes last to
    // keep gathering order within a batch.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return std::tie(a.transparent, a.mesh, a.material, a.subMesh, a.instance) <
               std::tie(b.transparent, b.mesh, b.material, b.subMesh, b.instance);
    });
    instances_.clear();
    opaque_.clear();
    transparent_.clear();
    for (const Item& item : items_) {
        std::vector<RenderBatch>& batches = item.transparent ? transparent_ : opaque_;
        if (batches.empty() || batches.back().mesh != item.mesh || batches.back().material != item.material ||
            batches.back().subMesh != item.subMesh) {
            // The run starts at the current end of instances_: three items of one kind followed by
            // two of another give batches (first 0, count 3) and (first 3, count 2).
            batches.push_back({item.mesh, item.subMesh, item.material, static_cast<std::uint32_t>(instances_.size()), 0});
        }
        instances_.push_back(unsorted_[item.instance]);
        ++batches.back().instanceCount;
    }
    // Deformed renderers read their own instance, which sits after the batched ones.
    for (DeformedDraw& draw : deformed_) {
        const InstanceData data = unsorted_[draw.instance];
        // The index changes meaning here, from a place in unsorted_ to one in instances_: after
        // five batched instances the first deformed renderer gets 5.
        draw.instance = static_cast<std::uint32_t>(instances_.size());
        instances_.push_back(data);
    }
}

}  // namespace gy
