// Shared enumerations of every subsystem, the web-call constants, the card-rarity and crest colours, the kit
// colour table, the pitch's object tags and the CapExtraForce record. The enumeration numbers are stored in
// game data, the profile, club messages, offers, mails and the match snapshot: they are part of the formats.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/CorvathUtils.h"
#include "engine/Math.h"
#include "engine/Object.h"

// A declaration is enough here because the class is only named as the argument of a Ref in
// CapExtraForce. Code that reaches into the cap needs the full definition of CapController.
class CapController;

// Serves as a named scope: its members are nested types, constants, static functions and one
// static list. The enumerations are scoped and based on int32_t, so they don't convert to each
// other or to numbers without a cast, and a cast from a stored number can yield a value that has
// no member.
class Structs {
  public:
    // Deleted because there is no per-object state; declaring a variable of this type does not
    // compile.
    Structs() = delete;

    static constexpr int32_t timeoutWS = 30;  // seconds
    static constexpr int32_t trysWS = 7;

    // ---- game data ----
    enum class CardType : int32_t { None = 0, Character = 1, Spell = 2 };
    // ToString has a table of four names for this type. A member added as 4 also needs a fifth
    // name there, or its text is "4", and it needs a case in both colour getters, or it is shown
    // in the common colours.
    enum class CardRarity : int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };
    enum class CapSize : int32_t { Small = 0, Medium = 1, Big = 2 };
    enum class BarStaminaSize : int32_t { Small = 0, Medium = 1, Big = 2 };
    enum class Affect : int32_t { Friends = 0, Enemy = 1, Both = 2 };
    enum class AffectCharacter : int32_t { OnlyGeneral = 0, OnlyCharacter = 1, All = 2 };
    // Shifted by one against CapSize, because 0 means every size here. CapSize::Medium is 1, which
    // as a number is Small in this type, so converting a cap size takes an addition of one, not a
    // plain cast.
    enum class AffectCapSize : int32_t { All = 0, Small = 1, Medium = 2, Big = 3 };
    enum class EffectType : int32_t { None = 0, Beneficial = 1, Harmful = 2 };
    enum class SpellType : int32_t { ForTurnsDirect = 0, ForTurnsZone = 1, InstantAction = 2 };
    enum class SpellAmountTarget : int32_t { Unique = 0, Area = 1, FullCourt = 2 };
    enum class ProgressCharType : int32_t { None = 0, Ability = 1, Stat = 2 };
    enum class ProgressSpellType : int32_t { None = 0, Upgrade = 1, Stat = 2 };
    // Has no neutral member: a zero-initialised value reads as Area. ProgressSpellType, in
    // contrast, keeps 0 for None.
    enum class ProgressSpellAffect : int32_t { Area = 0, Amount = 1, Amount2 = 2, Turns = 3 };
    // The two defence triggers, 17 and 18, lie far from OnHitPlayer (2) and OnHitBall (3), so
    // related triggers have to be tested by name and not by a range of numbers. The numbers run
    // from 0 to 19 without gaps, which leaves 20 as the next one that changes no stored value.
    enum class AbilityTrigger : int32_t {
        OnSummon = 0,
        OnDead = 1,
        OnHitPlayer = 2,
        OnHitBall = 3,
        OnBallHitPlayer = 4,
        OnReceiveHitPlayer = 5,
        OnAlteredState = 6,
        OnChangeActions = 7,
        OnMeGoal = 8,
        OnTeamGoal = 9,
        OnTeamReceiveGoal = 10,
        OnBeginTurn = 11,
        OnEndTurn = 12,
        OnTrajectory = 13,
        OnHitOtherPlayer = 14,
        OnAllCapsStopped = 15,
        OnShootCap = 16,
        OnHitPlayerDefense = 17,
        OnHitBallDefense = 18,
        OnPlayerCollision = 19
    };
    // Area is 2 and MyselfArea is 6, and Team is 3 while TeamNearest is 5, so a comparison by
    // order does not group the area targets or the team targets.
    enum class AbilityTarget : int32_t {
        Myself = 0,
        Unique = 1,
        Area = 2,
        Team = 3,
        Nearest = 4,
        TeamNearest = 5,
        MyselfArea = 6
    };
    enum class AlignmentUnlockType : int32_t { Level = 0, Buy = 1, Video = 2 };
    enum class EmojiType : int32_t { Free = 0, Shop = 1, BattlePass = 2 };
    // Reward kinds are numbered differently in each enumeration. Coins are 5 here, 0 in
    // RewardType, RewardMailType and ResourcesAnimated, and 3 in ShopContentType, so passing a
    // reward from one to another needs a mapping by name.
    enum class CareerTypeReward : int32_t {
        Clubs = 0,
        Leagues = 1,
        Chest = 2,
        Cards = 3,
        Alignment = 4,
        Coins = 5,
        Gems = 6
    };
    enum class Stats : int32_t {
        Power = 0,
        Shoot = 1,
        Tackle = 2,
        Resistence = 3,
        Defense = 4,
        AbilityEffect = 5
    };

    // ---- match ----
    enum class GameState : int32_t {
        NoGame = 0,
        Matchmaking = 1,
        ConnectingPlayers = 2,
        AplyingTurn = 3,
        StrategyPhase = 4,
        ShotingPhase = 5,
        FinishingTurn = 6,
        Disconnected = 7,
        FinishGame = 8
    };
    enum class ExtendedState : int32_t { Normal = 0, Extended1 = 1, Extended2 = 2 };
    enum class MatchOpponentType : int32_t {
        Normal = 0,
        ForceFriend = 1,
        ForceIA = 2,
        Tutorial = 3,
        Practice = 4
    };
    // Zero is a win for the local side and there is no member for "not decided yet", so a
    // zero-initialised result reads as WinMe.
    enum class ResultMatch : int32_t { WinMe = 0, WinOpp = 1, Tie = 2 };
    // Room-service event codes sent by the match authority; wire codes with gaps.
    enum class PhotonStates : int32_t {
        AllPlayersConnectedStartMatch = 2,
        BeginTurn = 4,
        EndTurnByTime = 5,
        StopTimerOtherUserShot = 7,
        ChecksumEndTurn = 9,
        OpponentInvokeCharacter = 10,
        CapsInformation = 12,
        EndMatch = 14,
        BeginTurnAfterReconnection = 16,
        NotUsed17 = 17,
        Event99 = 99
    };
    // None is a member like the others, so ToString gives the text "None" for it and not an empty
    // string; code that builds a key from the text has to test for None first.
    enum class AlteredStates : int32_t {
        None = 0,
        Asleep = 1,
        Confused = 2,
        Poisoned = 3,
        Exhausted = 4,
        Stunned = 5,
        Sacred = 6
    };
    enum class StaminaUseType : int32_t { Shoot = 0, Hit = 1, Heal = 2 };
    enum class ExpressionType : int32_t { Icon = 0, Phrase = 1 };

    // ---- chests, rewards, shop and offers ----
    enum class ChestType : int32_t {
        Free = 0,
        Silver = 1,
        Gold = 2,
        Goals = 3,
        Magic = 4,
        Gigantic = 5,
        SuperMagic = 6,
        Season = 7,
        Legendary = 8
    };
    // Opening is 2 here but 1 in ChestOpenState. This type describes a chest as held, the other
    // the steps of showing its contents, so their numbers can't be exchanged.
    enum class ChestState : int32_t { Empty = 0, Locked = 1, Opening = 2, ToBuy = 3 };
    enum class ChestOpenState : int32_t {
        Close = 0,
        Opening = 1,
        ShowingCard = 2,
        Waiting = 3,
        FinishShowingCard = 4,
        FinishChest = 5,
        FinishResume = 6
    };
    enum class RewardType : int32_t { Coins = 0, Gems = 1, Card = 2 };
    // Agrees with RewardType for Coins (0) and Gems (1) only: 2 is a card there and an alignment
    // here, where cards are 3.
    enum class RewardMailType : int32_t {
        Coins = 0,
        Gems = 1,
        Alignments = 2,
        Cards = 3,
        Chests = 4,
        Emojis = 5,
        Kits = 6
    };
    enum class ResourcesAnimated : int32_t {
        Coins = 0,
        Gems = 1,
        Exp = 2,
        Goals = 3,
        Cards = 4,
        Aligns = 5,
        Cups = 6,
        Emojis = 7,
        Kits = 8
    };
    enum class ShopContentType : int32_t {
        Card = 0,
        Alignment = 1,
        Chest = 2,
        Coins = 3,
        Gems = 4,
        Emoji = 5,
        Kit = 6
    };
    enum class ShopCostType : int32_t { Coins = 0, Gems = 1, Money = 2, Video = 3 };
    // Not the same list as OfferType, although Chests is 3 in both. Zero means None here, while in
    // OfferType it is Weekly, a real offer.
    enum class ShopOffers : int32_t { None = 0, Offers = 1, Daily = 2, Chests = 3, Gems = 4, Coins = 5 };
    enum class OfferType : int32_t {
        Weekly = 0,
        Mega = 1,
        Weekend = 2,
        Chests = 3,
        MaxCharacters = 4,
        Stadiums = 5,
        Flash = 6
    };
    enum class OfferVisualGroup : int32_t {
        Single = 0,
        Group1 = 1,
        Group2 = 2,
        Group3 = 3,
        Group4 = 4,
        Group5 = 5,
        Group6 = 6,
        Group7 = 7
    };
    // Not in weekday order by name (2 is Thursday, 4 Tuesday): data and comparisons use the numbers.
    enum class OfferFixedDay : int32_t {
        AllDays = 100,
        Monday = 1,
        Thursday = 2,
        Wednesday = 3,
        Tuesday = 4,
        Friday = 5,
        Saturday = 6,
        Sunday = 7
    };
    enum class OfferLaunchType : int32_t { Manual = 0, CreatePlayer = 1, GetStadium = 2 };
    // The member names are also the ad placement names.
    enum class VideoType : int32_t {
        cardShop = 0,
        refreshGoalSafe = 1,
        reduceTime = 2,
        upgradeSafe = 3,
        changeCard = 4,
        factorCoins = 5,
        refreshShop = 6,
        recoverCups = 7,
        openSilver = 8
    };
    enum class PopupType : int32_t {
        CoinsEndMatch = 0,
        EvolveChestEndMatch = 1,
        RecoverCupsEndMatch = 2,
        GoalChest = 3,
        ReduceTimeChest = 4,
        ChangeCardInChest = 5
    };

    // ---- leagues, club and social ----
    enum class Arenas : int32_t { Tutorial = 0, Arena1 = 1, Arena2 = 2, Arena3 = 3, Arena4 = 4, Arena5 = 5 };
    // The neutral outcome is the last member: a zero-initialised value reads as Ascent, and
    // Nothing has to be set explicitly.
    enum class FinishLeague : int32_t { Ascent = 0, Descent = 1, OnlyReward = 2, Nothing = 3 };
    enum class ClubType : int32_t { Open = 0, OnlyInvitation = 1, Private = 2 };
    // The numbers rise from President (1) to Member (4), but None is 0. A test such as "at most
    // Vicepresident" would therefore also accept somebody without a role, so None has to be
    // excluded first.
    enum class ClubRoles : int32_t { None = 0, President = 1, Vicepresident = 2, Honorary = 3, Member = 4 };
    enum class ChatMessageType : int32_t {
        Message = 0,
        PlayerJoined = 1,
        PlayerAccepted = 2,
        PlayerLeave = 3,
        PlayerWantsJoin = 4,
        PlayerPromote = 5,
        PlayerDemote = 6,
        PlayerKicked = 7,
        RemoveRequest = 8,
        ChangePlayerRole = 9,
        Donation = 10,
        CancelDonation = 11,
        AddDonation = 12
    };
    enum class ClubCrestElement : int32_t {
        Background = 0,
        BackgroundColor = 1,
        Pattern = 2,
        PatternColor = 3,
        Foreground = 4
    };
    enum class SocialTabs : int32_t { Club = 0, Friends = 1, Search = 2, CupClub = 3, CreateClub = 4 };
    enum class NewsType : int32_t { VersionUpdate = 0, FanArt = 1, Community = 2 };
    enum class LinkType : int32_t { None = 0, Internal = 1, External = 2 };
    enum class NewsSize : int32_t { Small = 0, Medium = 1, Big = 2 };
    enum class ProfilePlayerTab : int32_t { Career = 0, Mails = 1, Team = 2 };

    // ---- menus, cards on screen and device ----
    enum class MainScreens : int32_t { tienda = 0, cartas = 1, partidas = 2, chat = 3, eventos = 4 };
    enum class ButtonSelectDeck : int32_t {
        cartas_mazo = 0,
        cartas_escudo = 1,
        cartas_equipacion = 2,
        cartas_emoji = 3
    };
    enum class CardUIType : int32_t {
        Game = 0,
        GameNext = 1,
        Deck = 2,
        Collection = 3,
        CollectionChange = 4,
        Stadium = 5,
        Shop = 6,
        InfoCard = 7,
        Profile = 8,
        Petitions = 9,
        Tips = 10
    };
    enum class SortCards : int32_t { Arena = 0, Elixir = 1, Quality = 2 };
    // The member names are the sprite names of the buttons.
    enum class SpriteButtonColor : int32_t {
        Spr_ButtonGreen = 0,
        Spr_ButtonBlue = 1,
        Spr_ButtonOrange = 2,
        Spr_Button_Red = 3,
        Spr_ButtonYellow = 4
    };
    // None and Disconnected are separate values, so a test for "not connected" has to cover None,
    // Connecting and Disconnected.
    enum class GameCenterState : int32_t { None = 0, Connecting = 1, Connected = 2, Disconnected = 3 };

    // ---- first-run tutorial ----
    enum class TutorialGamePhase : int32_t {
        Intro = 0,
        ShowAttack = 1,
        ShowHardAttack = 2,
        ShowHardAttackDialog = 3,
        ShowColmCard = 4,
        ShowDefenseMove = 5,
        ShowAbilityInfo = 6,
        ShowAbilityInfo2 = 7,
        ShowAbilityInfoSummonChip = 8,
        LastPhase = 9
    };
    // The digits in the names are not the phase numbers: Dialog2 is 3 and Dialog3 is 9. The values
    // are consecutive, so adding one to a phase gives the next member until FinishTutorial (16); a
    // phase inserted in between moves all that follow.
    enum class TutorialMatchPhase : int32_t {
        InitTutorial = 0,
        Dialog1 = 1,
        SummonShotTamsin = 2,
        Dialog2 = 3,
        ShowSummonGordon = 4,
        ShowSummonColm = 5,
        ShowShotColm = 6,
        DetectGoalColm = 7,
        SummonRognar = 8,
        Dialog3 = 9,
        ShowPreDefense = 10,
        ShowPreDefense3 = 11,
        ShowDefense = 12,
        ShowSummonEngy = 13,
        ShowShotEngy = 14,
        DetectEngyGoal = 15,
        FinishTutorial = 16
    };
    // TapPlayMatch, the zero value, is the phase in which the start-up presses the play button for
    // the player. FinishTutorial is 16 here and in TutorialMatchPhase, which is a coincidence of
    // length: the two sequences are otherwise unrelated.
    enum class TutorialMenuPhase : int32_t {
        TapPlayMatch = 0,
        WaitNextChest = 1,
        WaitGoMenu = 2,
        TapFreeChest2 = 3,
        TapUnlockFreeChest2 = 4,
        TapOpenFreeChest2 = 5,
        WaitOpenFreeChest2 = 6,
        TapShowDeck = 7,
        ShowDialogUpdateCards = 8,
        TapCardPortero = 9,
        TapUpgradeCardPortero = 10,
        TapUpgradePortero = 11,
        WaitUpgradePortero = 12,
        TapCloseUpgradePortero = 13,
        TapShowMain = 14,
        WaitChangeProfile = 15,
        FinishTutorial = 16
    };

    // Member names used as texts (sprite names, localisation keys, analytics values, ad placements).
    // A value without a member gives its number as text.
    static std::string ToString(CardRarity v);
    static std::string ToString(CapSize v);
    static std::string ToString(Affect v);
    static std::string ToString(ClubType v);
    static std::string ToString(AlteredStates v);
    // The overload is chosen by the enumeration's type. A type without one, such as RewardType,
    // does not compile as an argument, because scoped enumerations don't convert implicitly.
    static std::string ToString(ChestType v);
    static std::string ToString(MainScreens v);
    static std::string ToString(ButtonSelectDeck v);
    static std::string ToString(Arenas v);
    static std::string ToString(VideoType v);
    static std::string ToString(SpriteButtonColor v);

    // ---- colours ----
    static constexpr engine::Color colorCommon = engine::Color::FromBytes(188, 188, 188);
    static constexpr engine::Color colorRare = engine::Color::FromBytes(247, 119, 0);
    static constexpr engine::Color colorEpic = engine::Color::FromBytes(183, 0, 225);
    static constexpr engine::Color colorLegendary = engine::Color::FromBytes(166, 134, 0);
    // The light tones form a second set in the same rarity order, paired with the rarities by
    // GetColorLightRarity. They are constexpr, so HexToColor has to remain usable at compile time.
    static constexpr engine::Color colorCommonLight = CorvathUtils::HexToColor("#A7FFFF");
    static constexpr engine::Color colorRareLight = CorvathUtils::HexToColor("#FFD0B1");
    static constexpr engine::Color colorEpicLight = CorvathUtils::HexToColor("#EBB1FF");
    static constexpr engine::Color colorLegendaryLight = CorvathUtils::HexToColor("#FAFF62");

    // Crest colour swatch.
    static constexpr std::array<engine::Color, 9> listColors = {
        CorvathUtils::HexToColor("#005CAAFF"), CorvathUtils::HexToColor("#4C2364FF"),
        CorvathUtils::HexToColor("#3A833AFF"), CorvathUtils::HexToColor("#952929FF"),
        CorvathUtils::HexToColor("#FFD12FFF"), CorvathUtils::HexToColor("#EEE3D4FF"),
        CorvathUtils::HexToColor("#313131FF"), CorvathUtils::HexToColor("#B0570EFF"),
        CorvathUtils::HexToColor("#B00EA3FF")};
    // Club crest screens.
    static constexpr std::array<engine::Color, 11> listColorClub = {
        CorvathUtils::HexToColor("#FCFCFCFF"), CorvathUtils::HexToColor("#FF8C10FF"),
        CorvathUtils::HexToColor("#FFD310FF"), CorvathUtils::HexToColor("#3AFF10FF"),
        CorvathUtils::HexToColor("#10FFA2FF"), CorvathUtils::HexToColor("#10E8FFFF"),
        CorvathUtils::HexToColor("#1073FFFF"), CorvathUtils::HexToColor("#BE10FFFF"),
        CorvathUtils::HexToColor("#FF10AAFF"), CorvathUtils::HexToColor("#FF1010FF"),
        CorvathUtils::HexToColor("#6A6A6AFF")};
    // Crest customiser, bottom row.
    static constexpr std::array<engine::Color, 11> listColorClubBottom = {
        CorvathUtils::HexToColor("#C1C1C1FF"), CorvathUtils::HexToColor("#E06400FF"),
        CorvathUtils::HexToColor("#C67300FF"), CorvathUtils::HexToColor("#178200FF"),
        CorvathUtils::HexToColor("#00BA72FF"), CorvathUtils::HexToColor("#007ACFFF"),
        CorvathUtils::HexToColor("#0025CFFF"), CorvathUtils::HexToColor("#630087FF"),
        CorvathUtils::HexToColor("#B30073FF"), CorvathUtils::HexToColor("#DE0000FF"),
        CorvathUtils::HexToColor("#000000FF")};

    // The three colour areas of a kit; the index in listKitColors is the kit colour id.
    struct KitColor {
        // For kit id 12 the three are #ebf0f0, #ef2f0e and #1e587f. Many kits repeat a colour: ids
        // 0 to 11 have the same second and third, and id 19 has the same first and third.
        engine::Color color1;
        engine::Color color2;
        engine::Color color3;
    };
    // Empty until the game manager calls CreateKitColors when it wakes.
    static inline std::vector<KitColor> listKitColors;

    static engine::Color GetColorRarity(CardRarity rarity);
    static engine::Color GetColorLightRarity(CardRarity rarity);
    // Replaces the whole list, so references or iterators into listKitColors must not be kept
    // across a call; an id stays meaningful because the order of the entries is fixed.
    static void CreateKitColors();
    // Takes three hex texts and adds one entry at the end. It does not look for duplicates, so
    // adding the same colours twice gives two ids.
    static void AddKitColor(std::string_view color1, std::string_view color2, std::string_view color3);

    // ---- object tags of the pitch ----
    static constexpr const char TagPlayer[] = "Player";
    // The tags are character arrays. Compared with a plain character pointer, == would compare
    // addresses; the text is compared when the other side is a std::string or a string_view.
    static constexpr const char TagBorder[] = "Border";
    static constexpr const char TagBall[] = "Ball";

    // An extra impulse to apply to a cap when a shot runs.
    struct CapExtraForce {
        engine::Ref<CapController> cap;
        engine::Vector2 force;
    };
};
