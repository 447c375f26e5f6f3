// The save records as the reference runtime sees them: the same class, member and enum names,
// member order and constructor defaults as game/foundation. Compiled by the interop test into
// "Assembly-CSharp.exe" so that the assembly name in the files matches ours.
using System;
using System.Collections;
using System.Collections.Generic;

[Serializable] public class CardsData {
    public enum CardTypeEnum { blue = 0, yellow = 1, pink = 2 }
    public int _blue; public int _yellow; public int _pink;
}

[Serializable] public class EquipForQueue {
    public enum EquipTypeEnum { GUN = 0, SKIN = 1 }
    public EquipTypeEnum EquipType; public int Id; public int Level = 1; public int IdCurcle;
}

[Serializable] public class QueueEquipsData {
    public List<EquipForQueue> Queue = new List<EquipForQueue>();
    public int LastRiffleID = 0; public int IdForCircleRiffle = 12;
}

[Serializable] public class HeroRiffleData { public int Id; public int Level = 1; public bool Open; public int _idCurcle = 0; }

[Serializable] public class PerkData { public enum PerkTypeEnum { NONE = 0, EXSTRA_HP, AIM_BONUS, RELOAD_SPEED, EXSTRA_BULLET, CRIT_DMG, CRIT_CHANCE, GUN_DAMAGE, MORE_GOLD, MORE_MONEY, MORE_CARD, LUCK, EXPLOSIV_RADIUS } }

[Serializable] public class PerkDataSave {
    public int Level = 1; public bool Open; public float StartValue; public int OnLevelOpening;
    public int NeedGoldToUpgradeStart = 2; public int NeedGoldToUpgradePerLevel = 2;
    public PerkData.PerkTypeEnum PerkType;
}

[Serializable] public class HeroSkinData {
    public int Id; public int Level = 1; public bool Open;
    public List<PerkDataSave> Perks = new List<PerkDataSave>();
}

[Serializable] public class FaceOpenedData { public int Id; public bool Open; }

[Serializable] public class ChalengeDataDescription {
    public enum TypeChalange { None = 0, Curve_bullet = 1, Shooter = 2, DeathMatch = 3 }
    public int LevelChalange; public int OpenLevel; public string NameScreen; public TypeChalange TypeChalage;
}

[Serializable] public class ChalengePopUpDescription {
    private int _showPopanInLevel; private ChalengeDataDescription.TypeChalange _typeChalenge;
    public bool ShowedFirst; public bool OlderPopap;
}

[Serializable] public class SlowBulletDescription { public int CurrLevel; public int OpenLevel; public string NameScreen; }

[Serializable] public class AppFlyerSendEventLevelArchiveSave {
    public Dictionary<int, bool> LevelArchiveSendAndrois = new Dictionary<int, bool>();
    public Dictionary<int, bool> LevelArchiveSendIOS = new Dictionary<int, bool>();
    public AppFlyerSendEventLevelArchiveSave() {
        foreach (var l in new[] { 2, 7, 14, 55, 145 }) LevelArchiveSendAndrois.Add(l, false);
        foreach (var l in new[] { 1, 6, 12, 26, 48, 100 }) LevelArchiveSendIOS.Add(l, false);
    }
}

[Serializable] public class NewUpgradeBtnUi { public enum TypeUpgradeEnum { none = 0, rewBonus = 1, fortuneCrit = 2 } }

[Serializable] public class UpgradeSystemDescription { public NewUpgradeBtnUi.TypeUpgradeEnum TypeUpgrade; public int CurrLevel; }

[Serializable] public class CritBonusUpgradeDataAndLogin {
    private int[] _data = new int[] { 2, 1, 0, 1, 0, 0, 1, 1 };
    private int _currPositon = 2;
}

[Serializable] public class EnemyDataLevelHpSystem {
    public enum EnemyType { standart_v1 = 0, standart_v2 = 1, pitBoss = 2, miniBoss = 3, escape = 4, boss = 5 }
    public EnemyType TypeEnemy; public float CurrLevel; public int StartHp; public int AddHpForOneLevel;
    public float GlobalCoeficent; public int MaxDamageToStopLevel;
}

[Serializable] public class LevelHpSystemEnemy {
    public bool Init; public List<EnemyDataLevelHpSystem> AllTypes = new List<EnemyDataLevelHpSystem>();
}

public enum RewardType { Money = 0, Gold = 1, Card = 2, Skin = 3 }

[Serializable] public class OneReward { public int Amount; public RewardType Type; }

[Serializable] public class OneDayRewards {
    public bool IsFinalReward; public List<OneReward> Rewards = new List<OneReward>(); public bool IsClaimed;
}

[Serializable] public class DailyRewardsDate { public List<OneDayRewards> Days; }

[Serializable] public class Save {
    public int moneyGold; public int money; public int moneyNew; public int currLevel = 1;
    public int levelCountForAds; public int CountCurveLevelPlay; public int CountSkarrowLevelPlay;
    public float timeToDamageHeroHelp; public bool musucEnable = true; public bool vibroEnable = true;
    public bool[] openSkinPers = new bool[12]; public bool[] openSkinRiffle = new bool[12];
    public bool[] openSkinRiffleThreeSlot = new bool[6]; public bool[] openSkinPersThreeSlot = new bool[6];
    public bool[] openSkinFace = new bool[6];
    public int currSkinPers = 1; public int currSkinRiffle = 1; public int currFace = -1;
    public string timeToCloseStar = ""; public string timeToShowPopUp = "";
    public bool closeStar; public bool doNotShowStar; public bool showAdsXX; public bool canShowRateIs;
    public bool setGDPR; public bool adsOff;
    public int bulletRifl = 4; public ArrayList queueBandle = new ArrayList();
    public bool isHealUpdateBundle; public bool isHealUpdateInUpdateWindows; public bool isReloadUpdateBundle;
    public int heroHealth = 100; public int heroDamage = 80; public float aimSpeed = 30; public float reloadSpeed = 1;
    public int reloadSpeedLevel = 1; public int aimSpeedLevel = 1; public int heroHealthLevel = 1; public int heroDamageLevel = 1;
    public int damageLevelExp = 1; public int damageLevelExpMax = 1; public int damageLevelExpInner = 0;
    public int healLevelExp = 1; public int healLevelExpMax = 1; public int healLevelExpInner = 0;
    public int reloadSpeedLevelExp = 1; public int reloadSpeedLevelExpMax = 1; public int reloadSpeedLevelExpInner = 0;
    public int aimSpeedLevelExp = 1; public int aimSpeedLevelExpMax = 1; public int aimSpeedLevelExpInner = 0;
    public float multiMoney = 5; public string currCostUpdata = ""; public string lastCostUpdata = "";
    public bool newBandleQueue; public bool newBandleRiffleQueue; public bool climeEscapeFree = true;
    public int timeToPlayAllTime;
    public List<ChalengeDataDescription> CurveBulletDataChalange = new List<ChalengeDataDescription>();
    public List<ChalengeDataDescription> ShooterDataChalange = new List<ChalengeDataDescription>();
    public List<ChalengeDataDescription> DeathMatchDataChalange = new List<ChalengeDataDescription>();
    public int SlowBulletCinemaCountLevelShot = -1; public int CurrentSlowBulletLevel = 1;
    public bool FirstLoadArcade = true; public int LevelWinArcadeCount; public bool winLevelForQuest;
    public bool LobbyBtnLeaderBoardPlayFirstAnimation;
    public LevelHpSystemEnemy LevelHpSystem;
    public int currentContract; public int currentContractGlobal; public int currentLevelGlobal;
    public int currentContractLoop = 1; public int countLevelForAds;
    public List<ChalengePopUpDescription> ShowPopanChalengeData;
    public AppFlyerSendEventLevelArchiveSave AppFlyerSendEventLevelArchive;
    public List<SlowBulletDescription> SlowBulletSaveData = new List<SlowBulletDescription>();
    public List<UpgradeSystemDescription> UpgradeSystemSaveData = new List<UpgradeSystemDescription>();
    public CritBonusUpgradeDataAndLogin CritBonusUpgradeLogic = new CritBonusUpgradeDataAndLogin();
    public int difficultyIO = 1; public int currentIOLevel; public int currentIOLevelGlobal; public int currentIOLoop;
    public List<FaceOpenedData> FaceOpenData = new List<FaceOpenedData>();
    public List<HeroSkinData> HeroSkinsData = new List<HeroSkinData>();
    public List<HeroRiffleData> HeroRifflesData = new List<HeroRiffleData>();
    public QueueEquipsData QueueEquips = new QueueEquipsData();
    public CardsData Cards = new CardsData();
    public DailyRewardsDate DailyRewardsDate = new DailyRewardsDate();
}
