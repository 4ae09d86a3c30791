/*
 * Builds a small vehicle scene, scans it for part materials, then initialises it with a null model
 * to check what stays visible.
 */
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"
#include "world/scene/vehicles/VehicleMaterial.h"
#include "world/scene/vehicles/VehicleMaterialController.h"

namespace QuillmereGames::Fernhollow::Vehicles {

namespace {

using VehicleVisuals = Testing::EngineTest;

TEST_F(VehicleVisuals, AScanTakesUpEachActivePartMeshOnceByName) {
    // Hull brings its own VehicleMaterial and Mast has none. Flag is inactive, Rock names no
    // material, and the Hull under Deck repeats a name.
    auto& vehicle = Create(R"({VehicleMaterialController: {}, children: [
        {name: Hull, MeshRenderer: {material: materials/vehicle_part.yaml}, VehicleMaterial: {id: 2}},
        {name: Mast, MeshRenderer: {material: materials/vehicle_part.yaml}},
        {name: Flag, active: false, MeshRenderer: {material: materials/vehicle_part.yaml}},
        {name: Rock, MeshRenderer: {}},
        {name: Deck, children: [{name: Hull, MeshRenderer: {material: materials/vehicle_part.yaml}}]}]})")
                        .Require<VehicleMaterialController>();
    // The second scan would expose duplicates: the list must still hold two entries, not four.
    vehicle.ScanForMaterials();
    vehicle.ScanForMaterials();

    std::vector<std::string> names;
    for (const auto& material : vehicle.Materials())
        names.push_back(material->Object().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Hull", "Mast"}));
    // Id 2 comes from the scene, so scanning must keep Hull's existing component and its settings.
    EXPECT_EQ(vehicle.Materials().front()->Id(), 2);
    EXPECT_FALSE(vehicle.Object().Find("Deck/Hull")->Get<VehicleMaterial>());

    // Without a model nothing is built, so no part is drawn, and nothing is camouflaged.
    vehicle.SetCamouflageEnabled(true);
    // Camouflage is requested before Init, so the request must not survive a null model.
    vehicle.Init(nullptr);
    EXPECT_FALSE(vehicle.CamouflageEnabled());
    for (const auto& material : vehicle.Materials())
        EXPECT_FALSE(material->Object().Require<Engine::MeshRenderer>().Enabled());
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Vehicles
