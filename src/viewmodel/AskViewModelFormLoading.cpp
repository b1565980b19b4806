/*
 * Requests a persona's ticket configuration from the client service, then stores its forms and
 * instructions into the matching shared persona from userTypes. forms itself is not refreshed
 * here; a later updateForms or persona choice picks up the result.
 */
#include "network/TarvikClientService.h"
#include "viewmodel/AskViewModel.h"

namespace tarvik::viewmodel {

void AskViewModel::fetchForms(const Persona& forUsertype, const std::optional<std::string>& sessionId,
                              FetchFormsCompletion completion) {
  const auto index = getIndexOf(forUsertype);
  if (!index) {
    if (completion) completion(std::nullopt);
    return;
  }
  // The answer is written into the shared persona, where the following persona choice finds it.
  const network::TarvikClientService client(forUsertype.apiKey, forUsertype.orgId, forUsertype.connectorId,
                                            sessionId);
  // The callback captures the persona's shared pointer and the completion, not this model.
  client.getTicketConfig([persona = userTypes[*index], completion = std::move(completion)](
                             network::Result<form::TicketFormConfiguration> result) {
    if (result.isFailure()) {
      if (completion) completion(result.error());
      return;
    }
    auto& configuration = result.value();
    persona->forms = std::move(configuration.forms);
    persona->instructions = std::move(configuration.instructions);
    if (completion) completion(std::nullopt);
  });
}

}  // namespace tarvik::viewmodel
