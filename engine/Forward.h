/*
 * Lets headers use the engine's types in pointers, references and function signatures without
 * including their definitions, which shortens builds and breaks include cycles. Code that creates
 * one, derives from it or calls its members needs the full header.
 */
#pragma once

// Declarations of the engine's classes, for headers that only name them.

namespace engine {

// Template parameters have to agree with the definition.
template <class T>
class Ref;
template <class T>
class WeakRef;
template <class Signature>
class Callback;
template <class Record>
class FieldTable;

class AmfValue;
class XmlDocument;

class Event;
class EventDispatcher;
class Object;
class Owner;

class Animation;
class BitmapFont;
class DisplayObject;
class FrameEvent;
class Image;
class Juggler;
class KeyboardEvent;
class MultiAnimationClip;
class NineSliceImage;
class Quad;
class Sprite;
class Stage;
class TextSprite;
class Texture;
class TextureAtlas;
class TiledImage;
class TouchEvent;
class Tween;
struct TextFormat;
struct Touch;

class Armature;
class SkeletonFactory;

class Button;
class Callout;
class CheckBox;
class Control;
class FocusManager;
class Label;
class List;
class PageIndicator;
class PictureButton;
class RadioButton;
class Screen;
class ScreenNavigator;
class ScrollContainer;
class Slider;
class TabBar;
class ToggleButton;
class ToggleGroup;
// Without a stated type this means int, and the definition must match.
enum class CalloutSide;

class AssetManager;
class Runtime;
class Sound;
class SoundInstance;

} // namespace engine
