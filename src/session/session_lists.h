#pragma once
// The object lists of a game session and the classes they hold. Every list is an ordered
// platform::List of shared references: objects appended during a walk are visited by that walk,
// and an object removed during its own turn takes no further part in it. The element classes
// are only declared here, so the session, the stages, the enemies and the effects can name each
// other's lists without including each other.
#include <memory>

#include "platform/list.h"

class enemybase;
class bulletbase;
class bullet;
class playerMissile;
class GLbullet;
class enemyspawnpoint;
class particle;
class spawnripples;
class cText;
class explosion;
class shrapnelbase;
class glshrap;
class glsprite;
class lightning;
class flamering;
class Pixelburst2d;
class TailPoint;
class rescuable;
class podBomb;
class comboarea;
class loveHeart;
class pig;
class hair;
class msdbonus;
class vegetable;
class tutorialpage;
class challengeLogo;
class puck;
class crveg;
class warppoint;

template <typename T>
using ObjectList = platform::List<std::shared_ptr<T>>;

using BulletList = ObjectList<bullet>;
using MissileList = ObjectList<playerMissile>;
using EnemyList = ObjectList<enemybase>;  // enemies and enemy bullets together
using GlBulletList = ObjectList<GLbullet>;
using SpawnList = ObjectList<enemyspawnpoint>;
using ParticleList = ObjectList<particle>;
using RippleList = ObjectList<spawnripples>;
using TextList = ObjectList<cText>;
using ExplosionList = ObjectList<explosion>;
using ShrapList = ObjectList<shrapnelbase>;
using GlShrapList = ObjectList<glshrap>;  // sparks and every kind derived from glshrap
using GlSpriteList = ObjectList<glsprite>;
using LightningList = ObjectList<lightning>;
using FlameRingList = ObjectList<flamering>;
using BurstList = ObjectList<Pixelburst2d>;
using TailList = ObjectList<TailPoint>;
using RescuableList = ObjectList<rescuable>;
using PodBombList = ObjectList<podBomb>;
using ComboAreaList = ObjectList<comboarea>;
using HeartList = ObjectList<loveHeart>;
using PigList = ObjectList<pig>;
using HairList = ObjectList<hair>;
using MsdBonusList = ObjectList<msdbonus>;
using VegetableList = ObjectList<vegetable>;
using PanelList = ObjectList<tutorialpage>;
using ChallengeLogoList = ObjectList<challengeLogo>;
