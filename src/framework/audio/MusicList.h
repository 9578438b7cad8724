#pragma once

namespace framework {

/// Every music track. The music catalogue gives each one its clip and volume.
enum class MusicList {
    Main_Theme,
    Egypt_Theme,
    Future_Theme,
    Pirates_Theme,
    Greece_Theme,
    Connect_4_Loop,
    Get_It_Right_Loop,
    Rocket_Game_Beyond_the_Stars_Loop,
    Whackamolle_Loop,
    Swingfall_GameplayMusic_1,
    Swingfall_GameplayMusic_2,
    Swingfall_GameplayMusic_3,
    Sleeping_Loop,
    MainTheme_2,
    MainTheme_3,
    Stone_Theme,
};

}  // namespace framework
