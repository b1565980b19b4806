/*
 * Holds the support screens' shared texts and resources. The resource bundle is found once, with a
 * warning when it is missing or incomplete. Each user-facing text is translated once, on first
 * read. The captcha values are read through from the settings. The HTML header and the
 * height-reporting script for pages in a web view work as a pair: the header writes the load
 * identity and body styles that the script reads back when it measures the page and posts its
 * height.
 */
#include "sdk/Constants.h"

#include <cstdlib>
#include <iostream>

#include "sdk/Localisation.h"
#include "tarvik/TarvikSettings.h"
#include "tarvik/platform/MainQueue.h"

namespace tarvik {

namespace {

// Without its bundle the flow still runs, only with no icons and an unstyled solution page: easy to miss
// and hard to trace back, so the host developer is told where the bundle was looked for.
std::shared_ptr<platform::Bundle> lookUpResourceBundle() {
  // Looked up under the main bundle's private frameworks path, inside the framework's own folder.
  const auto path =
      platform::Bundle::main().privateFrameworksPath() / "TarvikSDK.framework" / "TarvikSDK.bundle";
  auto bundle = platform::Bundle::atPath(path);
  // A bundle that opens but lacks StyleSheet.css is warned about too, and is still returned. When
  // no bundle opens, null is returned.
  if (!bundle || !bundle->pathForResource("StyleSheet", "css")) {
    std::cerr << "Tarvik: resource bundle missing or incomplete at " << path.string()
              << ": the support screens will show no icons and no style sheet. Lay it out beside the app "
                 "(tarvik_copy_bundle) or name the app's folder with tarvik::platform::Bundle::setMainPath."
              << std::endl;
  }
  return bundle;
}

}  // namespace

const std::shared_ptr<platform::Bundle>& Constants::resourceBundle() {
  // Looked up on first call only, and the language sets up a function-local static once even
  // across threads. So the warning prints at most once, and each caller must allow for null.
  static const std::shared_ptr<platform::Bundle> bundle = lookUpResourceBundle();
  return bundle;
}

// Each text is translated at its own first read and kept for the life of the process.
#define TARVIK_LOCALISED_TEXT(member, english)           \
  const std::string& Constants::member() {               \
    static const std::string value = localised(english); \
    return value;                                        \
  }

// Each member returns a reference to its own static string, valid until the process ends. The
// English text goes through localised at that member's first call, so a later language change does
// not reach texts already read.
TARVIK_LOCALISED_TEXT(actionFileTypeHeading, "Add a File")
TARVIK_LOCALISED_TEXT(actionFileTypeDescription, "Choose a filetype to add...")
TARVIK_LOCALISED_TEXT(photoLibrary, "Photo Library")
TARVIK_LOCALISED_TEXT(video, "Video")
TARVIK_LOCALISED_TEXT(cancel, "Cancel")
TARVIK_LOCALISED_TEXT(settings, "Settings")
TARVIK_LOCALISED_TEXT(ok, "Ok")
TARVIK_LOCALISED_TEXT(error, "Error")
TARVIK_LOCALISED_TEXT(badRequest, "Bad Request")
TARVIK_LOCALISED_TEXT(sessionTimeOut, "Your session has timed out. Please sign in again.")
TARVIK_LOCALISED_TEXT(notFound, "Not Found")
TARVIK_LOCALISED_TEXT(cannotProcessRequest, "We were unable to process your request. Please try again.")
TARVIK_LOCALISED_TEXT(somethingWentWrong, "Something went wrong")
TARVIK_LOCALISED_TEXT(jsonSerializationError, "Sorry, unable to interpret server response.")
TARVIK_LOCALISED_TEXT(unknownError, "Unknown error occurred.")
TARVIK_LOCALISED_TEXT(connectionError, "Connection Error")
TARVIK_LOCALISED_TEXT(serverError, "Server Error")
TARVIK_LOCALISED_TEXT(noData, "No Data")
TARVIK_LOCALISED_TEXT(semanticError, "Semantic Error")
TARVIK_LOCALISED_TEXT(parseError, "Parse Error")
TARVIK_LOCALISED_TEXT(offlineError, "Sorry! Your internet connection appears to be offline.")
TARVIK_LOCALISED_TEXT(Characters, "Characters")
TARVIK_LOCALISED_TEXT(moreCharacter, "more character")
TARVIK_LOCALISED_TEXT(moreCharacters, "more characters")
TARVIK_LOCALISED_TEXT(required, "required")
TARVIK_LOCALISED_TEXT(
    textViewPlaceHolderText,
    "Type your question or a description of the problem you're trying to solve here (minimum "
    "of 10 characters).")
TARVIK_LOCALISED_TEXT(cannotAddMoreAttachments, "Cannot add more attachments")
TARVIK_LOCALISED_TEXT(addFile, "Add File")
TARVIK_LOCALISED_TEXT(sizeLimitText, "Total size of attachments must be less than 10 MB")
TARVIK_LOCALISED_TEXT(chat, "Chat")
TARVIK_LOCALISED_TEXT(email, "Email")
TARVIK_LOCALISED_TEXT(phone, "Phone")
TARVIK_LOCALISED_TEXT(community, "Community")
TARVIK_LOCALISED_TEXT(chatDesc, "Chat directly with a support agent.")
TARVIK_LOCALISED_TEXT(phoneDesc, "Speak with a support agent Mon - Fri,\n 24 Hours. ")
TARVIK_LOCALISED_TEXT(emailDesc, "We will be in touch as soon as possible.")
TARVIK_LOCALISED_TEXT(communityDesc, "Discuss with community.")
TARVIK_LOCALISED_TEXT(now, "Now")
TARVIK_LOCALISED_TEXT(callNow, "Call Now")
TARVIK_LOCALISED_TEXT(ask, "Ask")
TARVIK_LOCALISED_TEXT(askTitle, "ASK")
TARVIK_LOCALISED_TEXT(reviewTitle, "REVIEW")
TARVIK_LOCALISED_TEXT(completeTitle, "COMPLETE")
TARVIK_LOCALISED_TEXT(howCanWeHelp, "How can we help?")
TARVIK_LOCALISED_TEXT(submitTicket, "Submit a ticket")
TARVIK_LOCALISED_TEXT(askSubHeader, "Please tell us a little about what you need help with.")
TARVIK_LOCALISED_TEXT(completeSubHeader,
                      "We will pass your question on to one of our agents who will personally help you.")
TARVIK_LOCALISED_TEXT(exitHelp, "Exit Help")
TARVIK_LOCALISED_TEXT(continueBtnTitle, "Continue")
TARVIK_LOCALISED_TEXT(continueToSolutions, "Continue to Solutions")
TARVIK_LOCALISED_TEXT(solutions, "Solutions")
TARVIK_LOCALISED_TEXT(back, "Back")
TARVIK_LOCALISED_TEXT(submitNow, "Submit Now")
TARVIK_LOCALISED_TEXT(attachments, "Attachments")
TARVIK_LOCALISED_TEXT(solutionsHelpedText, "Do these solutions help?")
TARVIK_LOCALISED_TEXT(iNeedHelp, "I Need Help")
TARVIK_LOCALISED_TEXT(solved, "Solved!")
TARVIK_LOCALISED_TEXT(thisAnswersMyQuestion, "Solved! This answers my question")
TARVIK_LOCALISED_TEXT(otherAnswersLabelText, "Other answers from the article")
TARVIK_LOCALISED_TEXT(howWouldYouLikeToContact, "How would you like to contact us?")
TARVIK_LOCALISED_TEXT(msgSent, "Message Sent")
TARVIK_LOCALISED_TEXT(questionSent, "Your question has been sent, and we have opened a support ticket.")
TARVIK_LOCALISED_TEXT(pleaseCheck, "Please check")
TARVIK_LOCALISED_TEXT(forEmailReply, "for our email reply.")
TARVIK_LOCALISED_TEXT(
    foundAnswerText,
    "We\u2019re happy you found the answer.\nWe will not be submitting a support\nticket at this time.")
TARVIK_LOCALISED_TEXT(closingIn, "CLOSING IN")
TARVIK_LOCALISED_TEXT(done, "Done")
TARVIK_LOCALISED_TEXT(backToSolutions, "Back to solutions ")

#undef TARVIK_LOCALISED_TEXT

std::string Constants::captchaApiKey() {
  // Read anew on every call, unlike the localised texts.
  return TarvikSettings::captchaSiteKey();
}
std::string Constants::captchaBaseUrl() {
  return TarvikSettings::captchaBaseURL();
}

namespace {

// Keeps only ASCII letters, digits and hyphens, so a value cannot close the quoted attribute or
// the policy it sits in: "ab\"c d" becomes "abcd".
std::string tokenCharacters(const std::string& text) {
  std::string kept;
  for (const char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-') kept += c;
  }
  return kept;
}

}  // namespace

std::string Constants::htmlHeader(const std::string& scriptNonce, const std::string& loadIdentity) {
  // Returns the page head and an opened body; the caller appends the content and closes the
  // document. The policy lets scripts run only with the given nonce and allows inline styles and
  // http and https sources, plus data for images and fonts. It blocks base and form targets. The
  // style block keeps html and body at their content height and lays the body out as a flow-root,
  // which webViewHeightJS measures. The tarvik-load meta carries the load identity that the script
  // posts with each height.
  return "<!DOCTYPE html><html><head><meta name=\"viewport\" content=\"width=device-width, "
         "initial-scale=1.0, "
         "shrink-to-fit=no\">"
         "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; script-src 'nonce-" +
         tokenCharacters(scriptNonce) +
         "'; style-src 'unsafe-inline'; img-src http: https: data:; media-src http: https:; "
         "font-src http: https: data:; base-uri 'none'; form-action 'none'\">"
         "<meta name=\"tarvik-load\" content=\"" +
         tokenCharacters(loadIdentity) +
         "\">"
         "<style>html, body { height: auto !important; min-height: 0 !important; max-height: none "
         "!important; } body { display: flow-root; position: relative !important; }</style>"
         "</head><body>";
}

// Shared start of the page scripts. own() starts at the object's prototype and walks up, returning
// the first property descriptor it finds, or an empty object. Properties set on the object itself
// are therefore passed over, and a missing one gives undefined getters rather than an error. call
// keeps Function.prototype.call as it was when this part ran; invoke in the script below calls
// through it.
const std::string Constants::pagePrototypeAccessJS = R"js(  function own(object, name) {
    for (var at = Object.getPrototypeOf(object); at; at = Object.getPrototypeOf(at)) {
      var found = Object.getOwnPropertyDescriptor(at, name);
      if (found) return found;
    }
    return {};
  }
  var call = Function.prototype.call;
)js";

// Runs once per page inside its own function and posts {justLoaded, height, load, followsView} to
// the sizeNotification message handler. When the window loads, it posts the whole height. Later, a
// resize, mutation, observed resize, font load, or a load, error, toggle, transition or animation
// end triggers one report per animation frame, with a height adjusted as its comments set out. The
// pending flag folds all changes in a frame into that one report. Heights are rounded up to whole
// CSS pixels. load comes from the tarvik-load meta that htmlHeader writes, or is null without it.
const std::string Constants::webViewHeightJS = "(function () {\n" + pagePrototypeAccessJS + R"js(
  function invoke(f, self) {
    return call.apply(f, [self].concat(Array.prototype.slice.call(arguments, 2)));
  }
  var doc = document;
  var bodyOf = own(doc, 'body').get;
  var rootOf = own(doc, 'documentElement').get;
  var imagesOf = own(doc, 'images').get;
  var animationsOf = own(doc, 'getAnimations').value;
  var querySelector = own(doc, 'querySelector').value;
  var fontsOf = own(doc, 'fonts').get;
  var fonts = fontsOf ? invoke(fontsOf, doc) : null;
  var timeline = window.performance;
  var entriesOf = timeline ? own(timeline, 'getEntriesByType').value : null;
  var clearEntries = timeline ? own(timeline, 'clearResourceTimings').value : null;
  var probe = invoke(rootOf, doc);
  var getAttribute = own(probe, 'getAttribute').value;
  var boxOf = own(probe, 'getBoundingClientRect').value;
  var scrollHeightOf = own(probe, 'scrollHeight').get;
  var computedStyle = window.getComputedStyle;
  var nextFrame = window.requestAnimationFrame;
  // Not looked up on the window: named elements sit between it and EventTarget.prototype.
  var listen = EventTarget.prototype.addEventListener;
  var handler = window.webkit.messageHandlers.sizeNotification;
  var postMessage = handler.postMessage;
  var marker = invoke(querySelector, doc, 'meta[name="tarvik-load"]');
  var load = marker ? invoke(getAttribute, marker, 'content') : null;

  // A body with no box of its own (display: contents or inline) has no height or overflow to measure: it
  // is laid out as a flow-root, as the wrapper lays out a block body. Flex and grid bodies keep theirs.
  var body = invoke(bodyOf, doc);
  if (body && /^(contents|inline)$/.test(computedStyle(body).display)) {
    var bodyStyle = invoke(own(body, 'style').get, body);
    invoke(own(bodyStyle, 'setProperty').value, bodyStyle, 'display', 'flow-root', 'important');
  }

  // The content's height in CSS pixels, unrounded.
  function measure() {
    var scrolled = window.pageYOffset || 0;
    var root = invoke(rootOf, doc);
    var height = root ? invoke(boxOf, root).bottom + scrolled : 0;
    var body = invoke(bodyOf, doc);
    if (body) {
      var style = computedStyle(body);
      var top = invoke(boxOf, body).top + scrolled + (parseFloat(style.borderTopWidth) || 0);
      var bottom = top + invoke(scrollHeightOf, body) + (parseFloat(style.borderBottomWidth) || 0) +
          (parseFloat(style.marginBottom) || 0);
      if (bottom > height) height = bottom;
    }
    return height;
  }

  // Pictures whose size is known, web fonts done loading and fetches done (a picture of the style sheet's,
  // such as a `content: url()`, is one): each shows in layout before any event that tells of it, so a
  // change in their number is a change of the page's own. The fetches are counted as they come, and the
  // browser's list of them is emptied, so that it never fills.
  var fetched = 0;
  function arrivals() {
    var count = 0, images = invoke(imagesOf, doc);
    for (var at = 0; at < images.length; ++at) {
      if (images[at].complete || images[at].naturalHeight > 0) count += 1;
    }
    if (fonts) fonts.forEach(function (face) {
      if (face.status === 'loaded' || face.status === 'error') count += 1;
    });
    if (entriesOf && clearEntries) {
      fetched += invoke(entriesOf, timeline, 'resource').length;
      invoke(clearEntries, timeline);
    }
    return count + fetched;
  }

  // What the view's move sets going (a transition or animation of a size given in view units starts as
  // the view moves) is the view's part too: those animations are `ofView` while they run, and for the
  // measure that follows their end. `seen`: every animation already met at a measure.
  var seen = new WeakSet(), ofView = [];
  function runningAnimations() {
    var running = [], animations = animationsOf ? invoke(animationsOf, doc) : [];
    for (var at = 0; at < animations.length; ++at) {
      if (animations[at].playState === 'running') running.push(animations[at]);
    }
    return running;
  }
  function endless(animation) {
    return animation.effect && animation.effect.getTiming().iterations === Infinity;
  }
  // One without end is the page's own: it would make every later frame the view's.
  function meetAnimations(running, setGoingByView) {
    running.forEach(function (animation) {
      if (seen.has(animation)) return;
      seen.add(animation);
      if (setGoingByView && !endless(animation)) ofView.push(animation);
    });
  }
  function endedOfView(event) {
    return ofView.some(function (animation) {
      return animation.effect && animation.effect.target === event.target &&
          (event.type === 'transitionend' ? animation.transitionProperty === event.propertyName
                                          : animation.animationName === event.animationName);
    });
  }

  // Whether a running animation or transition other than the view's can move the measure: one of colours,
  // opacity and the like cannot (`unmoving` also holds a keyframe's own keys, which name no property).
  // Where the page is found to follow its view, one without end is not waited for (`withEndless` false),
  // or a page sized after its view that has one would never be found to follow it.
  var unmoving = new RegExp('^(offset|easing|composite|computed-offset|color|opacity|visibility|filter|' +
      '(background|outline|caret|text-decoration|column-rule|border(-top|-right|-bottom|-left)?)-color|' +
      '(box|text)-shadow)$');
  function animatingLayout(running, withEndless) {
    for (var at = 0; at < running.length; ++at) {
      var animation = running[at], names = [];
      if (ofView.indexOf(animation) >= 0) continue;
      if (!withEndless && endless(animation)) continue;
      if (animation.transitionProperty) names.push(animation.transitionProperty);
      else if (animation.effect) animation.effect.getKeyframes().forEach(function (keyframe) {
        for (var name in keyframe) names.push(name.replace(/[A-Z]/g, '-$&').toLowerCase());
      });
      for (var k = 0; k < names.length; ++k) if (!unmoving.test(names[k])) return true;
    }
    return false;
  }

  // The row takes every height posted and the view is as tall as the row, so content sized after the view
  // (100vh) grows with each height the row takes. The row follows what the page itself does, and never the
  // view's part of it:
  // - At its load the page posts its whole height.
  // - A measure after only the view changed its height, or after what the view's move set going moved it,
  //   is the view's part, and is not posted. Only: the document did not change, no picture, font or fetch
  //   arrived and the width stayed (nothing `fresh`), and no event told of a change that nothing else
  //   shows (`told`: an element other than a picture loaded or failed, a transition of more than colours
  //   or an animation ended, other than the view's). For a page found to follow its view, a frame in
  //   which the view moved is the view's even when an event told of a change: an event may come a frame
  //   after the change it tells of, which was measured.
  // - That part tells whether the page's height follows its view's (`follows`: null until the page has
  //   found out, and found again at every such part). It does when the measure moved by nine tenths or
  //   more of what the view moved since the page's last change of its own (or its load), and no running
  //   animation that will end, other than the view's, could have moved it: 100vh, 200vh, calc(100vh + ...),
  //   which no row holds. How many times the view's move it moved (`share`) is kept where that is a whole
  //   number and nothing but the view moved it. It does not follow its view when the view moved and the
  //   measure did not, the view's move having set nothing going and no animation of the page's running that
  //   could have made up for it. Nor whenever the measure is shorter than the view, once what the view's
  //   move set going has ended: a page sized after its view fills it.
  // - Nor when, on a page not found to follow its view, the view's move alone (nothing set going) grew the
  //   measure by less than that since the page's last change of its own, or grew it while the view shrank:
  //   a media query of the view's height, or a box sized after only part of it (50vh), that a taller row
  //   can hold. That growth is then posted whole, and the row climbs, a step a frame, to the height at
  //   which the page fits: where the page grows by a fraction f of its view, at most 1 / (1 - f) times its
  //   height in a view of none, ten times at nine tenths. What the view's move shrinks is not posted, so
  //   the row never swings between two layouts: a page with one for short views and one for tall ones
  //   keeps the taller, with blank space below it.
  // - Each message says what the page last found (`followsView`). Found to follow, the page says so at
  //   once, with the height it last posted. Found not to follow, it posts its whole height at once where
  //   the row may hold another height than the page posted: after it had found that it follows, or where
  //   the view is not as tall as the height posted (the row kept its height when the page loaded).
  // - Any other change moves the row by what the page's own content moved: the height posted moves by the
  //   measure's difference from the last. On a page found to follow its view, that is also so of a frame
  //   in which only the view moved and set nothing going, less the view's `share` of it: what a transition
  //   of the page's own moved meanwhile is kept. On a page not found to follow its view, a change seen
  //   fresh or told posts the whole height instead, which also brings back what a view's frame took in
  //   before such a change showed.
  var loaded = false, pending = false, measured = 0, exact = 0, posted = 0, arrived = 0, follows = null;
  var viewWidth = 0, viewHeight = 0, exactView = 0, viewMoved = false, fresh = false, told = false;
  // The view and the measure at the page's last change of its own (or its load); the view's `share`.
  var sinceView = 0, sinceExact = 0, share = null;
  function post(justLoaded, height) {
    invoke(postMessage, handler,
           {justLoaded: justLoaded, height: height, load: load, followsView: follows});
    posted = height;
  }
  function report(justLoaded) {
    // What came before the load is in the load's own height.
    if (justLoaded) viewMoved = fresh = told = false;
    var raw = measure(), height = Math.ceil(raw), now = arrivals(), running = runningAnimations();
    if (now !== arrived) fresh = true;
    meetAnimations(running, viewMoved && !fresh && !told);
    var viewsPart = (viewMoved || ofView.length > 0) && !fresh && (follows === true || !told);
    var found = follows, climbs = false, still = ofView.length === 0;
    if (raw < viewHeight && still) {
      found = false;
    } else if (viewsPart && raw !== exact) {
      var grown = raw - sinceExact, viewGrown = viewHeight - sinceView;
      if (follows !== true && still && !(viewGrown !== 0 && grown / viewGrown >= 0.9)) {
        if (grown > 0) {
          found = false;
          climbs = height > posted;
        }
      } else if (follows !== true && !animatingLayout(running, false)) {
        found = true;
        // Known only where nothing else that moves ran, and whole, so that what is posted stays exact.
        var times = Math.round(grown / viewGrown);
        share = still && !animatingLayout(running, true) && Math.abs(grown - times * viewGrown) < 0.5
                    ? times : null;
      }
    } else if (viewsPart && viewMoved && still && !animatingLayout(running, true)) {
      found = false;
    }
    var was = follows;
    follows = found;
    // On a page that follows its view, the view's share of a frame in which only it moved, where known.
    var viewsShare = was === true && found === true && share !== null && viewMoved && still
                         ? Math.round(share * (viewHeight - exactView)) : null;
    if (justLoaded) {
      post(true, height);
    } else if (found === true && was !== true) {
      post(false, posted);
    } else if (found === false && (climbs || (was !== false && (was === true || viewHeight !== posted)))) {
      post(false, height);
    } else if (!viewsPart || viewsShare !== null) {
      var whole = follows !== true && (fresh || told);
      var target = whole ? height : posted + height - measured - (viewsShare || 0);
      if (target <= 0 && height > 0) {
        // A page that follows its view keeps its text in its row: this one would leave none of it there.
        if (follows === true) follows = false;
        target = height;
      }
      // The guard's finding is said even where the height stays: the row would keep its mark.
      if (target !== posted || (was === true && follows !== true)) post(false, target);
    }
    if (justLoaded || !viewsPart) {
      sinceView = viewHeight;
      sinceExact = raw;
    }
    measured = height;
    exact = raw;
    exactView = viewHeight;
    arrived = now;
    viewMoved = fresh = told = false;
    ofView = ofView.filter(function (animation) { return animation.playState === 'running'; });
  }
  function changed() {
    if (!loaded || pending) return;
    pending = true;
    nextFrame(function () { pending = false; report(false); });
  }
  function mutated() {
    fresh = true;
    changed();
  }
  // A picture's or a font's arrival is counted, a <details> toggled changes the document, a transition of
  // colours moves nothing, and what the view's move set going is the view's: such an event only has the
  // page measured again.
  function toldOfChange(event) {
    var type = event.type, target = event.target;
    if (type !== 'toggle' && !(type === 'transitionend' && unmoving.test(event.propertyName)) &&
        !((type === 'load' || type === 'error') && target instanceof HTMLImageElement) &&
        !((type === 'transitionend' || type === 'animationend') && endedOfView(event))) {
      told = true;
    }
    changed();
  }
  function takeView() {
    viewWidth = window.innerWidth;
    viewHeight = window.innerHeight;
  }
  // A new width reflows the text: that is the page's own change.
  function resized() {
    if (window.innerWidth !== viewWidth) fresh = true;
    else if (window.innerHeight !== viewHeight) viewMoved = true;
    takeView();
    changed();
  }
  invoke(listen, window, 'load', function () {
    loaded = true;
    takeView();
    report(true);
  });
  invoke(listen, window, 'resize', resized);
  // What can change the content's height without resizing the root or the body (a <details> inside a
  // placed box, a late image, a web font, a transition): any of it is measured again. Caught on the
  // document: an element's load event does not reach the window.
  ['load', 'error', 'toggle', 'transitionend', 'animationend'].forEach(function (name) {
    invoke(listen, doc, name, toldOfChange, true);
  });
  if (fonts) invoke(listen, fonts, 'loadingdone', changed);
  if (typeof MutationObserver === 'function') {
    var mutations = new MutationObserver(mutated);
    invoke(own(mutations, 'observe').value, mutations, probe,
           {subtree: true, childList: true, attributes: true, characterData: true});
  }
  if (typeof ResizeObserver === 'function') {
    var observer = new ResizeObserver(changed);
    var observe = own(observer, 'observe').value;
    if (probe) invoke(observe, observer, probe);
    if (body) invoke(observe, observer, body);
  }
})();
)js";

std::string Constants::getDocumentDirectryPath() {
  // With HOME unset, the result is the absolute path /Documents.
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/Documents";
}

void Constants::makeDispatchAfter(float time, std::function<void()> completion) {
  // An empty completion is dropped rather than queued; otherwise the float delay is widened to the
  // double that asyncAfter takes.
  if (!completion) return;
  platform::MainQueue::main().asyncAfter(static_cast<double>(time), std::move(completion));
}

}  // namespace tarvik
