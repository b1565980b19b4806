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
  const auto path =
      platform::Bundle::main().privateFrameworksPath() / "TarvikSDK.framework" / "TarvikSDK.bundle";
  auto bundle = platform::Bundle::atPath(path);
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
  static const std::shared_ptr<platform::Bundle> bundle = lookUpResourceBundle();
  return bundle;
}

// Each text is translated at its own first read and kept for the life of the process.
#define TARVIK_LOCALISED_TEXT(member, english)           \
  const std::string& Constants::member() {               \
    static const std::string value = localised(english); \
    return value;                                        \
  }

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
  return TarvikSettings::captchaSiteKey();
}
std::string Constants::captchaBaseUrl() {
  return TarvikSettings::captchaBaseURL();
}

namespace {

std::string tokenCharacters(const std::string& text) {
  std::string kept;
  for (const char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-') kept += c;
  }
  return kept;
}

}  // namespace

std::string Constants::htmlHeader(const std::string& scriptNonce, const std::string& loadIdentity) {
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

const std::string Constants::pagePrototypeAccessJS =
    "  function own(object, name) {\n"
    "    for (var at = Object.getPrototypeOf(object); at; at = Object.getPrototypeOf(at)) {\n"
    "      var found = Object.getOwnPropertyDescriptor(at, name);\n"
    "      if (found) return found;\n"
    "    }\n"
    "    return {};\n"
    "  }\n"
    "  var call = Function.prototype.call;\n";

const std::string Constants::webViewHeightJS =
    "(function () {\n" + pagePrototypeAccessJS +
    "  function invoke(f, self) {\n"
    "    return call.apply(f, [self].concat(Array.prototype.slice.call(arguments, 2)));\n"
    "  }\n"
    "  var doc = document;\n"
    "  var bodyOf = own(doc, 'body').get;\n"
    "  var rootOf = own(doc, 'documentElement').get;\n"
    "  var imagesOf = own(doc, 'images').get;\n"
    "  var animationsOf = own(doc, 'getAnimations').value;\n"
    "  var querySelector = own(doc, 'querySelector').value;\n"
    "  var fontsOf = own(doc, 'fonts').get;\n"
    "  var fonts = fontsOf ? invoke(fontsOf, doc) : null;\n"
    "  var probe = invoke(rootOf, doc);\n"
    "  var getAttribute = own(probe, 'getAttribute').value;\n"
    "  var boxOf = own(probe, 'getBoundingClientRect').value;\n"
    "  var scrollHeightOf = own(probe, 'scrollHeight').get;\n"
    "  var computedStyle = window.getComputedStyle;\n"
    "  var nextFrame = window.requestAnimationFrame;\n"
    "  // Not looked up on the window: named elements sit between it and EventTarget.prototype.\n"
    "  var listen = EventTarget.prototype.addEventListener;\n"
    "  var handler = window.webkit.messageHandlers.sizeNotification;\n"
    "  var postMessage = handler.postMessage;\n"
    "  var marker = invoke(querySelector, doc, 'meta[name=\"tarvik-load\"]');\n"
    "  var load = marker ? invoke(getAttribute, marker, 'content') : null;\n"
    "  // A body with no box of its own (display: contents or inline) has no height or overflow to\n"
    "  // measure: it is laid out as a flow-root, as the wrapper lays out a block body. Flex and grid\n"
    "  // bodies keep theirs.\n"
    "  var body = invoke(bodyOf, doc);\n"
    "  if (body && /^(contents|inline)$/.test(computedStyle(body).display)) {\n"
    "    var bodyStyle = invoke(own(body, 'style').get, body);\n"
    "    invoke(own(bodyStyle, 'setProperty').value, bodyStyle, 'display', 'flow-root', 'important');\n"
    "  }\n"
    "  function measure() {\n"
    "    var scrolled = window.pageYOffset || 0;\n"
    "    var root = invoke(rootOf, doc);\n"
    "    var height = root ? invoke(boxOf, root).bottom + scrolled : 0;\n"
    "    var body = invoke(bodyOf, doc);\n"
    "    if (body) {\n"
    "      var style = computedStyle(body);\n"
    "      var top = invoke(boxOf, body).top + scrolled + (parseFloat(style.borderTopWidth) || 0);\n"
    "      var bottom = top + invoke(scrollHeightOf, body) + (parseFloat(style.borderBottomWidth) || 0) +\n"
    "          (parseFloat(style.marginBottom) || 0);\n"
    "      if (bottom > height) height = bottom;\n"
    "    }\n"
    "    return Math.ceil(height);\n"
    "  }\n"
    "  // Pictures whose size is known and web fonts done loading: either shows in layout before the event\n"
    "  // that tells of it, so a change in their number is a change of the page's own.\n"
    "  function arrivals() {\n"
    "    var count = 0, images = invoke(imagesOf, doc);\n"
    "    for (var at = 0; at < images.length; ++at) {\n"
    "      if (images[at].complete || images[at].naturalHeight > 0) count += 1;\n"
    "    }\n"
    "    if (fonts) fonts.forEach(function (face) {\n"
    "      if (face.status === 'loaded' || face.status === 'error') count += 1;\n"
    "    });\n"
    "    return count;\n"
    "  }\n"
    "  // Whether a running animation or transition that will end can move the measure: one of colours,\n"
    "  // opacity and the like cannot (`unmoving` also holds a keyframe's own keys, which name no\n"
    "  // property). One without end is not waited for, or a page sized after its view that has one would\n"
    "  // never be found to follow its view.\n"
    "  var unmoving = /^(offset|easing|composite|computed-offset|color|opacity|visibility|filter|" +
    "(background|outline|caret|text-decoration|column-rule|border(-top|-right|-bottom|-left)?)-color|" +
    "(box|text)-shadow)$/;\n"
    "  function animatingLayout() {\n"
    "    var animations = animationsOf ? invoke(animationsOf, doc) : [];\n"
    "    for (var at = 0; at < animations.length; ++at) {\n"
    "      var animation = animations[at], names = [];\n"
    "      if (animation.playState !== 'running') continue;\n"
    "      if (animation.effect && animation.effect.getTiming().iterations === Infinity) continue;\n"
    "      if (animation.transitionProperty) names.push(animation.transitionProperty);\n"
    "      else if (animation.effect) animation.effect.getKeyframes().forEach(function (keyframe) {\n"
    "        for (var name in keyframe) names.push(name.replace(/[A-Z]/g, '-$&').toLowerCase());\n"
    "      });\n"
    "      for (var k = 0; k < names.length; ++k) if (!unmoving.test(names[k])) return true;\n"
    "    }\n"
    "    return false;\n"
    "  }\n"
    "  // The row takes every height posted and the view is as tall as the row, so content sized after\n"
    "  // the view (100vh) grows with each height the row takes. The row follows what the page itself\n"
    "  // does, and never the view's part of it:\n"
    "  // - At its load the page posts its whole height.\n"
    "  // - A measure after the view changed its height alone is the view's part, and is not posted.\n"
    "  //   Alone: the document did not change, no picture or font arrived and the width stayed (nothing\n"
    "  //   `fresh`), and no event told of a change that nothing else shows (`told`: an element other than\n"
    "  //   a picture loaded or failed, a transition of more than colours or an animation ended).\n"
    "  // - When such a measure moved, and no running animation that will end could have moved it, the\n"
    "  //   page's height follows its view. It says so at once, with the height it last posted, and in\n"
    "  //   every later message (`followsView`). From then on a frame in which the view moved is the\n"
    "  //   view's unless something fresh happened in it: an event may come a frame after the change it\n"
    "  //   tells of, which was measured.\n"
    "  // - Any other change moves the row by what the page's own content moved: the height posted moves\n"
    "  //   by the measure's difference from the last. On a page whose height does not follow its view, a\n"
    "  //   change seen fresh or told posts the whole height instead, which also brings back what a view's\n"
    "  //   frame took in before such a change showed.\n"
    "  var loaded = false, pending = false, measured = 0, posted = 0, arrived = 0, follows = false;\n"
    "  var viewWidth = 0, viewHeight = 0, viewMoved = false, fresh = false, told = false;\n"
    "  function post(justLoaded, height) {\n"
    "    invoke(postMessage, handler,\n"
    "           {justLoaded: justLoaded, height: height, load: load, followsView: follows});\n"
    "    posted = height;\n"
    "  }\n"
    "  function report(justLoaded) {\n"
    "    var height = measure(), now = arrivals();\n"
    "    if (now !== arrived) fresh = true;\n"
    "    if (justLoaded) {\n"
    "      post(true, height);\n"
    "    } else if (viewMoved && !fresh && (follows || !told)) {\n"
    "      if (height !== measured && !follows && !animatingLayout()) {\n"
    "        follows = true;\n"
    "        post(false, posted);\n"
    "      }\n"
    "    } else {\n"
    "      var whole = !follows && (fresh || told);\n"
    "      var target = whole ? height : Math.max(0, posted + height - measured);\n"
    "      if (target !== posted) post(false, target);\n"
    "    }\n"
    "    measured = height;\n"
    "    arrived = now;\n"
    "    viewMoved = fresh = told = false;\n"
    "  }\n"
    "  function changed() {\n"
    "    if (!loaded || pending) return;\n"
    "    pending = true;\n"
    "    nextFrame(function () { pending = false; report(false); });\n"
    "  }\n"
    "  function mutated() {\n"
    "    fresh = true;\n"
    "    changed();\n"
    "  }\n"
    "  // A picture's or a font's arrival is counted, a <details> toggled changes the document, and a\n"
    "  // transition of colours moves nothing: such an event only has the page measured again.\n"
    "  function toldOfChange(event) {\n"
    "    var type = event.type, target = event.target;\n"
    "    if (type !== 'toggle' && !(type === 'transitionend' && unmoving.test(event.propertyName)) &&\n"
    "        !((type === 'load' || type === 'error') && target instanceof HTMLImageElement)) {\n"
    "      told = true;\n"
    "    }\n"
    "    changed();\n"
    "  }\n"
    "  function takeView() {\n"
    "    viewWidth = window.innerWidth;\n"
    "    viewHeight = window.innerHeight;\n"
    "  }\n"
    "  // A new width reflows the text: that is the page's own change.\n"
    "  function resized() {\n"
    "    if (window.innerWidth !== viewWidth) fresh = true;\n"
    "    else if (window.innerHeight !== viewHeight) viewMoved = true;\n"
    "    takeView();\n"
    "    changed();\n"
    "  }\n"
    "  invoke(listen, window, 'load', function () {\n"
    "    loaded = true;\n"
    "    takeView();\n"
    "    report(true);\n"
    "  });\n"
    "  invoke(listen, window, 'resize', resized);\n"
    "  // What can change the content's height without resizing the root or the body (a <details> inside\n"
    "  // a placed box, a late image, a web font, a transition): any of it is measured again. Caught on\n"
    "  // the document: an element's load event does not reach the window.\n"
    "  ['load', 'error', 'toggle', 'transitionend', 'animationend'].forEach(function (name) {\n"
    "    invoke(listen, doc, name, toldOfChange, true);\n"
    "  });\n"
    "  if (fonts) invoke(listen, fonts, 'loadingdone', changed);\n"
    "  if (typeof MutationObserver === 'function') {\n"
    "    var mutations = new MutationObserver(mutated);\n"
    "    invoke(own(mutations, 'observe').value, mutations, probe,\n"
    "           {subtree: true, childList: true, attributes: true, characterData: true});\n"
    "  }\n"
    "  if (typeof ResizeObserver === 'function') {\n"
    "    var observer = new ResizeObserver(changed);\n"
    "    var observe = own(observer, 'observe').value;\n"
    "    if (probe) invoke(observe, observer, probe);\n"
    "    if (body) invoke(observe, observer, body);\n"
    "  }\n"
    "})();\n";

std::string Constants::getDocumentDirectryPath() {
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/Documents";
}

void Constants::makeDispatchAfter(float time, std::function<void()> completion) {
  if (!completion) return;
  platform::MainQueue::main().asyncAfter(static_cast<double>(time), std::move(completion));
}

}  // namespace tarvik
