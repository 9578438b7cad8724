#pragma once

namespace progression {

/// One section of the trophy room for each world, in an order of their own.
enum class TrophySectionsList { AncientEgypt, PirateShip, Future, AncientGreece, StoneAge };

/// Nine trophies for each section, in the order of the sections.
enum class TrophyRoomItems {
    Pyramid,
    EgyptianCat,
    Sarcophagus,
    PharaohsGoldenChariot,
    EgyptianBoat,
    Scarab,
    EgyptianAnkh,
    CartoucheWithHieroglyphs,
    AnubisShrine,

    TreasureChest,
    PirateCompas,
    PirateGrenade,
    BlackPearl,
    MessageInTheBottle,
    PirateHook,
    PirateCannon,
    Anchor,
    Rudder,

    FuturisticShoes,
    OceanOneRobot,
    OrbitalSpaceTelescope,
    Aeromobil,
    LanderInSight,
    PassengerDrone,
    ArtificialHeart,
    SuperMaterials,
    LuminousPlants,

    TrojanHorse,
    ApollosLyre,
    GreekPhilosopher,
    GreekWarrior,
    IonicPillar,
    Zeus,
    Poseidon,
    Delphi,
    Pottery,

    Mammoth,
    Fire,
    Drum,
    CavePaintings,
    PrehistoricHouse,
    Megaliths,
    PrehistoricSculpture,
    DinosaurFootprint,
    Wheel,
};

}  // namespace progression
