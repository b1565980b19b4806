#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tarvik/platform/Bundle.h"
#include "tarvik/platform/Color.h"

namespace tarvik {

// The library's shared values: the resource bundle, placeholders, analytics event names, colours, the
// user-visible texts (each translated once, at its first read, through the host app's main bundle), the
// CAPTCHA settings and the solution page wrapper.
struct Constants {
  Constants() = delete;

  // "<private frameworks>/TarvikSDK.framework/TarvikSDK.bundle" of the host app; looked up once, saying
  // so on stderr when it is missing or holds no style sheet.
  [[nodiscard]] static const std::shared_ptr<platform::Bundle>& resourceBundle();

  static inline const std::string emptyString;
  static inline const std::string doubleHyphen = "--";
  static inline const std::string tickIconName = "icn_tick";
  static inline const std::string crossIconName = "icn_close";
  static inline const std::string defaultFamilyName = "HelveticaNeue";

  static inline const std::string eventDeflection = "deflection";
  static inline const std::string eventSourceLinkClicked = "source_link_clicked";
  static inline const std::string eventQueryBlacklisted = "query_blacklisted";
  static inline const std::string eventPreformShown = "preform_shown";
  static inline const std::string eventSupportOptionsViewed = "support_options_viewed";
  static inline const std::string eventTicketFormSubmission = "ticket_form_submission";
  static inline const std::string eventTicketCreated = "ticket_created";
  static inline const std::string eventTicketCreationFailed = "ticket_creation_failed";
  static inline const std::string eventFallbackAttempted = "fallback_attempted";
  static inline const std::string eventNextBtnClicked = "next_button_clicked";
  static inline const std::string eventQuestionFormSubmission = "question_form_submission";
  static inline const std::string eventRecaptchaLoaded = "recaptcha_loaded";
  static inline const std::string eventQuestionFormShown = "question_form_shown";
  static inline const std::string eventSupportOptionSelected = "support_option_selected";
  static inline const std::string eventTicketFormShown = "ticket_form_shown";
  static inline const std::string eventCloseSupportFlow = "close_support_flow";
  static inline const std::string eventAcknowledgeDeflection = "acknowledge_deflection";
  static inline const std::string eventFallbackSucceeded = "fallback_succeeded";
  static inline const std::string eventFallbackFailed = "fallback_failed";
  static inline const std::string eventInterceptShown = "intercept_shown";
  static inline const std::string eventSolutionsViewed = "solutions_viewed";
  static inline const std::string eventSupportRequested = "support_requested";
  static inline const std::string eventScrollSolutions = "scroll_solutions";
  static inline const std::string eventExpandSuggestion = "expand_suggestion";
  static inline const std::string eventCloseSuggestion = "close_suggestion";
  static inline const std::string eventViewSource = "view_source";
  static inline const std::string eventQuestionFormFirstInput = "question_form_first_input";
  static inline const std::string eventTicketFormFirstInput = "ticket_form_first_input";
  static inline const std::string eventTicketSubmission = "ticket_submission";
  static inline const std::string eventSupportFlowLaunched = "support_flow_launched";

  static constexpr platform::Color themeColor{42 / 255.0, 170 / 255.0, 0, 1};
  static constexpr platform::Color borderColor{198 / 255.0, 198 / 255.0, 198 / 255.0, 1};
  static constexpr platform::Color fontColor{129 / 255.0, 129 / 255.0, 129 / 255.0, 1};

  // Attachment picker sheet.
  [[nodiscard]] static const std::string& actionFileTypeHeading();
  [[nodiscard]] static const std::string& actionFileTypeDescription();
  [[nodiscard]] static const std::string& photoLibrary();
  [[nodiscard]] static const std::string& video();
  [[nodiscard]] static const std::string& cancel();
  // Alerts.
  [[nodiscard]] static const std::string& settings();
  [[nodiscard]] static const std::string& ok();
  [[nodiscard]] static const std::string& error();
  // Service errors.
  [[nodiscard]] static const std::string& badRequest();
  [[nodiscard]] static const std::string& sessionTimeOut();
  [[nodiscard]] static const std::string& notFound();
  [[nodiscard]] static const std::string& cannotProcessRequest();
  [[nodiscard]] static const std::string& somethingWentWrong();
  [[nodiscard]] static const std::string& jsonSerializationError();
  [[nodiscard]] static const std::string& unknownError();
  [[nodiscard]] static const std::string& connectionError();
  [[nodiscard]] static const std::string& serverError();
  [[nodiscard]] static const std::string& noData();
  [[nodiscard]] static const std::string& semanticError();
  [[nodiscard]] static const std::string& parseError();
  [[nodiscard]] static const std::string& offlineError();
  // Question cell.
  [[nodiscard]] static const std::string& Characters();
  [[nodiscard]] static const std::string& moreCharacter();
  [[nodiscard]] static const std::string& moreCharacters();
  [[nodiscard]] static const std::string& required();
  [[nodiscard]] static const std::string& textViewPlaceHolderText();
  // Attachment cell.
  [[nodiscard]] static const std::string& cannotAddMoreAttachments();
  [[nodiscard]] static const std::string& addFile();
  [[nodiscard]] static const std::string& sizeLimitText();
  // Contact options.
  [[nodiscard]] static const std::string& chat();
  [[nodiscard]] static const std::string& email();
  [[nodiscard]] static const std::string& phone();
  [[nodiscard]] static const std::string& community();
  [[nodiscard]] static const std::string& chatDesc();
  [[nodiscard]] static const std::string& phoneDesc();
  [[nodiscard]] static const std::string& emailDesc();
  [[nodiscard]] static const std::string& communityDesc();
  [[nodiscard]] static const std::string& now();
  [[nodiscard]] static const std::string& callNow();
  [[nodiscard]] static const std::string& ask();
  // The key under which the host's initial context carries the ticket's tags. It names a wire field, so it
  // is never translated.
  static inline const std::string tags = "tags";
  // Flow steps and headers.
  [[nodiscard]] static const std::string& askTitle();
  [[nodiscard]] static const std::string& reviewTitle();
  [[nodiscard]] static const std::string& completeTitle();
  [[nodiscard]] static const std::string& howCanWeHelp();
  [[nodiscard]] static const std::string& submitTicket();
  [[nodiscard]] static const std::string& askSubHeader();
  [[nodiscard]] static const std::string& completeSubHeader();
  // Buttons and rows of the flow screens.
  [[nodiscard]] static const std::string& exitHelp();
  [[nodiscard]] static const std::string& continueBtnTitle();
  [[nodiscard]] static const std::string& continueToSolutions();
  [[nodiscard]] static const std::string& solutions();
  [[nodiscard]] static const std::string& back();
  [[nodiscard]] static const std::string& submitNow();
  [[nodiscard]] static const std::string& attachments();
  // Review screen and solution cells.
  [[nodiscard]] static const std::string& solutionsHelpedText();
  [[nodiscard]] static const std::string& iNeedHelp();
  [[nodiscard]] static const std::string& solved();
  [[nodiscard]] static const std::string& thisAnswersMyQuestion();
  [[nodiscard]] static const std::string& otherAnswersLabelText();
  // Contact options overlay.
  [[nodiscard]] static const std::string& howWouldYouLikeToContact();
  // Closing confirmation.
  [[nodiscard]] static const std::string& msgSent();
  [[nodiscard]] static const std::string& questionSent();
  [[nodiscard]] static const std::string& pleaseCheck();
  [[nodiscard]] static const std::string& forEmailReply();
  [[nodiscard]] static const std::string& foundAnswerText();
  [[nodiscard]] static const std::string& closingIn();
  [[nodiscard]] static const std::string& done();
  [[nodiscard]] static const std::string& backToSolutions();

  // CAPTCHA: the site key and the base URL of the challenge page (settings with built-in defaults).
  [[nodiscard]] static std::string captchaApiKey();
  [[nodiscard]] static std::string captchaBaseUrl();

  // Solution page contract. A page is htmlHeader(...) + the solution's HTML + htmlFooter.
  //
  // The header of one load: a standards-mode document, the
  // viewport (device width, scale 1), a content security policy under which no
  // script of the page runs (only script elements carrying `scriptNonce`, which the page cannot know;
  // injected user scripts are not the page's), the page fetches nothing but images, media and fonts, and
  // forms and <base> go nowhere; and the load's identity, which the height script posts back. The root and
  // the body are as tall as their content whatever the page's own styles say (html, body { height: 100% }
  // would make them as tall as the view, which takes its height from them); the body is the containing
  // block of what the page places absolutely, so that its box and overflow are the whole content, and,
  // unless the page lays its body out in a way of its own (flex, grid), holds its children's margins.
  // Both arguments are reduced to letters, digits and '-'.
  [[nodiscard]] static std::string htmlHeader(const std::string& scriptNonce,
                                              const std::string& loadIdentity);
  static inline const std::string htmlFooter = "</body></html>";
  // The start of every script injected into a solution page: `own(object, name)` finds a DOM member's
  // descriptor on the object's prototypes, and `call` calls it, so that markup naming an element after a
  // document member (<img name="querySelector">) cannot shadow what the scripts use.
  static const std::string pagePrototypeAccessJS;
  // The height script, in a scope of its own. It posts {justLoaded, height, load, followsView} to
  // "sizeNotification": at the load event (a listener, so the page's handler stays) with justLoaded true,
  // then, with justLoaded false, as the page's own content changes (a late image, a <details> opened or
  // closed anywhere, a web font), at most once a frame. `height` is the content's own, in CSS pixels
  // rounded up, whatever the view's height (so a row shrinks with its content); `followsView` what the page
  // has found of whether its height follows its view's (true or false; null until it has found out);
  // `load` the load identity of the page's header. The script's comments state its rules.
  //
  // The answer's markup can shadow document members by name (<img name="querySelector">, <form
  // name="body">), though not the prototypes: the script takes every DOM method and getter it uses from
  // the prototypes when it starts, and calls them on the document or element.
  static const std::string webViewHeightJS;
  static inline const std::string blankURL = "about:blank";

  // The user's documents folder.
  [[nodiscard]] static std::string getDocumentDirectryPath();
  // Runs the completion on the main queue after `time` seconds.
  static void makeDispatchAfter(float time, std::function<void()> completion);
};

}  // namespace tarvik
