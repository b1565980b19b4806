#pragma once

// The headless toolkit the library's screens are written against, in one include: every header of
// tarvik/platform is included here.
//
// What the screens ask of the toolkit, and where it is:
//
// Basics (Geometry.h, Color.h, Font.h, TextAlignment.h, Action.h, Control.h, URLRequest.h, Uuid.h)
//  - points, sizes and rectangles; colours; fonts; text alignment; target-action held weakly on the target;
//    controls sending actions for events; a web page's request; new random UUIDs.
// Views (View.h, Layer.h, LayoutConstraint.h, StackView.h)
//  - frame, bounds, hidden, alpha, background and tint colours, tag, user interaction, content mode,
//    clipping; the layer's corner radius, border width and colour, shadow colour, opacity, offset and radius;
//  - add, insert, remove, bring to front; a layout pass (layoutIfNeeded); awakeFromNib after nib loading;
//  - tap recognisers on containers; touchesBegan up the responder chain; endEditing of a subtree;
//  - named constraint constants (a title's leading offset, a bar's bottom gap, a button's height, a web
//    view's height with its priority and active flag); arranged views that take no room while hidden;
//  - animate(duration, changes, completion) and performWithoutAnimation(changes).
// Texts and controls (Label.h, AttributedString.h, Button.h, Switch.h, ImageView.h, ActivityIndicator.h)
//  - label text or attributed text (underline, font, colour, link), font, colour, lines, shrink to fit;
//  - button title, attributed title, image and title colour per state, title label font, enabled, selected,
//    target-action on touch-up-inside; switch on/off with value-changed; template images in the tint colour;
//    spinner start and stop.
// Text input (TextField.h, TextView.h, TextInput.h, TextBuffer.h)
//  - text, placeholder, font, keyboard type, autocorrection, first responder; the delegate calls in the
//    platform's order; editing-changed events; return key; text container inset, line limit, editable,
//    selectable; link taps asking should-interact; writing the same text keeps the caret and composition.
// Lists (ScrollView.h, TableView.h, TableViewCell.h, CollectionView.h, CollectionViewCell.h,
//        CollectionViewLayout.h, FlowLayout.h, ReusableCell.h, CellRegistry.h, IndexPath.h)
//  - data source and delegate; sections, rows, section header views and heights, footer heights; cells
//    registered from nibs or classes and dequeued by class name; reload of all, rows or sections with an
//    animation flag; begin/end updates; automatic and fixed row heights; content offset, content and
//    scroll-indicator insets; scroll to row; scroll callbacks for a person's drags only; the visible cell
//    of a row; selection style;
//  - collections with a layout object (prepare, content size, attributes per item and per rectangle,
//    invalidate), a flow layout asking its delegate for item sizes and insets, set-layout without a reload,
//    select item.
// Controllers (ViewController.h, AlertController.h, Storyboard.h)
//  - lazy view with viewDidLoad; appear/disappear; viewWillTransition; didReceiveMemoryWarning; touchesBegan;
//  - child containment (addChild, willMove, didMove, removeFromParent); one modal presentation at a time,
//    with completions on the main queue, through the root of the containment tree;
//  - alerts and action sheets (with an anchor) whose actions a test taps; storyboard scenes and nibs by
//    name, a nib of an unknown name or another class yielding nothing.
// Services
//  - MainQueue.h: the main thread's run loop, with a real clock and a virtual one for tests;
//  - Bundle.h: the host app's main bundle (the folder of its executable unless the host names another);
//  - Timer.h: one-shot and repeating timers on the main queue's clock;
//  - NotificationCenter.h, Subscription.h: keyboard will-show/will-hide with begin and end frames;
//  - Device.h: orientation, screen bounds; Application.h: can-open and open URL, the settings URL;
//  - ProgressOverlay.h: a spinner over a view that keeps taps off it;
//  - MailComposeViewController.h: can-send, recipients, subject, body, the result to the delegate;
//  - PhotoLibrary.h, ImagePickerController.h, DocumentPicker.h: authorisation (limited included) and its
//    request, assets' file names, photo/video/camera pickers, the document menu and picker;
//  - CaptchaClient.h: made from a site key and a base URL (or not at all), a web view hook, validation on
//    a view ending in a token or an error;
//  - WebView.h, UserContentController.h: HTML with a base URL, URL requests, user scripts, script message
//    handlers by name, a navigation policy delegate answered once per navigation;
//  - ImageRenderer.h: off-screen drawing into an image; Image.h: images by name, from data, PNG form.
//  - Reachability.h: whether the internet can be reached, a check the host may replace.
//
// describe() (Describe.h, with Quoted.h for its quoting) dumps a tree of views and the alerts over it.
// Drivers that act as a person would ship with the library in tarvik::drivers and are not included here
// (tarvik/drivers/Drivers.h for views and controllers, tarvik/drivers/Flow.h for the support flow's
// screens; target tarvik::drivers).

#include "tarvik/platform/Action.h"
#include "tarvik/platform/ActivityIndicator.h"
#include "tarvik/platform/AlertController.h"
#include "tarvik/platform/Application.h"
#include "tarvik/platform/AttributedString.h"
#include "tarvik/platform/Bundle.h"
#include "tarvik/platform/Button.h"
#include "tarvik/platform/CaptchaClient.h"
#include "tarvik/platform/CellRegistry.h"
#include "tarvik/platform/CollectionView.h"
#include "tarvik/platform/CollectionViewCell.h"
#include "tarvik/platform/CollectionViewLayout.h"
#include "tarvik/platform/Color.h"
#include "tarvik/platform/Control.h"
#include "tarvik/platform/Describe.h"
#include "tarvik/platform/Device.h"
#include "tarvik/platform/DocumentPicker.h"
#include "tarvik/platform/FlowLayout.h"
#include "tarvik/platform/Font.h"
#include "tarvik/platform/Geometry.h"
#include "tarvik/platform/Image.h"
#include "tarvik/platform/ImagePickerController.h"
#include "tarvik/platform/ImageRenderer.h"
#include "tarvik/platform/ImageView.h"
#include "tarvik/platform/IndexPath.h"
#include "tarvik/platform/Label.h"
#include "tarvik/platform/Layer.h"
#include "tarvik/platform/LayoutConstraint.h"
#include "tarvik/platform/MailComposeViewController.h"
#include "tarvik/platform/MainQueue.h"
#include "tarvik/platform/NotificationCenter.h"
#include "tarvik/platform/PhotoLibrary.h"
#include "tarvik/platform/ProgressOverlay.h"
#include "tarvik/platform/Quoted.h"
#include "tarvik/platform/Reachability.h"
#include "tarvik/platform/ReusableCell.h"
#include "tarvik/platform/ScrollView.h"
#include "tarvik/platform/StackView.h"
#include "tarvik/platform/Storyboard.h"
#include "tarvik/platform/Subscription.h"
#include "tarvik/platform/Switch.h"
#include "tarvik/platform/TableView.h"
#include "tarvik/platform/TableViewCell.h"
#include "tarvik/platform/TextAlignment.h"
#include "tarvik/platform/TextBuffer.h"
#include "tarvik/platform/TextField.h"
#include "tarvik/platform/TextInput.h"
#include "tarvik/platform/TextView.h"
#include "tarvik/platform/Timer.h"
#include "tarvik/platform/URLRequest.h"
#include "tarvik/platform/UserContentController.h"
#include "tarvik/platform/Uuid.h"
#include "tarvik/platform/View.h"
#include "tarvik/platform/ViewController.h"
#include "tarvik/platform/WebView.h"
