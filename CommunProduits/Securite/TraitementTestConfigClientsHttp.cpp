#include "CommunProduits/Securite/TraitementTestConfigClientsHttp.h"

#include <array>

#include "CommunProduits/Securite/UtilitairesUrl.h"

void TTraitementTestConfigClientsHttp::Avancer(TypeConfigClientsHttp& AConfig)
{
  if (Acheve() || !FTraitements->EffectuerTraitements(AConfig, AConfig.GetTabUrlTestPlusBuiltIn()))
    return;
  FTabResultats = FTraitements->GetTabResultats();
  FTabDemandesAuthProxy = FTraitements->GetTabDemandesAuthProxy();
  Terminer();
}

namespace
{
// The position of AProxy among AProxies (first match without case), -1 when absent.
int IndiceProxy(const std::vector<std::string>& AProxies, const std::string& AProxy)
{
  for (size_t i = 0; i < AProxies.size(); ++i)
    if (MemeTexteSansCasse(AProxies[i], AProxy))
      return static_cast<int>(i);
  return -1;
}
}  // namespace

void TTraitementRechercheAutresConfigClientsHttp::Avancer(TypeConfigClientsHttp& AConfig)
{
  if (Acheve())
    return;
  std::vector<std::string> LAdresses = AConfig.FTabUrlConfigProxiesConnues;
  LAdresses.push_back("");  // automatic detection
  const std::vector<std::string> LUrls = AConfig.GetTabUrlTestPlusBuiltIn();
  bool LDecouvertes = FTraitementsAutoProxy->EffectuerTraitements(LAdresses, LUrls, AConfig);
  std::vector<std::string> LProxies = {""};  // direct access
  LProxies.insert(LProxies.end(), AConfig.FTabProxiesConnus.begin(), AConfig.FTabProxiesConnus.end());
  bool LTests = FTraitementsTest->EffectuerTraitements(LProxies, LUrls, AConfig);
  if (!LDecouvertes || !LTests)
    return;

  // An address that cannot be split is left out of the verdicts: it belongs to no scheme and
  // neither makes a configuration fail nor a proxy capable.
  struct TUrl
  {
    bool Valide = false;
    bool Https = false;
    std::string Hote;
  };
  std::vector<TUrl> LInfosUrls;
  for (const std::string& U : LUrls) {
    TypeUrlDecomposee LUrl;
    TUrl I;
    if (LUrl.TrySetUrlComplete(U))
      I = {true, LUrl.Https, LUrl.NomServeur};
    LInfosUrls.push_back(I);
  }
  // LAtteint[p][u]: URL u reached through proxy p (row 0: direct access).
  std::vector<std::vector<bool>> LAtteint(LProxies.size(), std::vector<bool>(LUrls.size(), false));
  for (size_t p = 0; p < LProxies.size(); ++p) {
    TypeTabResultatsTestsConfigClientsHttp LResultats = FTraitementsTest->GetTabResultatsDeProxy(LProxies[p]);
    for (size_t u = 0; u < LUrls.size(); ++u) {
      TypeResultatTestConfigClientsHttp R;
      LAtteint[p][u] =
        LInfosUrls[u].Valide && TryGetResultatDeUrlTest(LResultats, LUrls[u], R) && (R.Etat == etcErreurServeur || R.Etat == etcSucces);
    }
  }

  FTabPropositions.clear();
  bool LEchecSysteme = false;
  for (size_t u = 0; u < LUrls.size() && !LEchecSysteme; ++u) {
    if (!LInfosUrls[u].Valide)
      continue;
    int p = IndiceProxy(LProxies, AConfig.GetProxyEffectifConfigSysteme(LInfosUrls[u].Hote, LInfosUrls[u].Https));
    if (p >= 0 && !LAtteint[p][u])
      LEchecSysteme = true;
  }
  if (!LEchecSysteme) {
    TypePropositionModifConfigClientsHttp LProposition;
    LProposition.GenreConfigProxy = gcpConfigSysteme;
    FTabPropositions.push_back(LProposition);
  }

  // LCapable[p][s]: proxy p serves scheme s (0 HTTP, 1 HTTPS).
  std::vector<std::array<bool, 2>> LCapable(LProxies.size(), {false, false});
  for (int s = 0; s < 2; ++s) {
    bool LDirectSuffit = true;
    for (size_t u = 0; u < LUrls.size(); ++u)
      if (LInfosUrls[u].Valide && LInfosUrls[u].Https == (s == 1) && !LAtteint[0][u])
        LDirectSuffit = false;
    for (size_t p = 0; p < LProxies.size(); ++p) {
      bool LTous = true, LUn = false;
      for (size_t u = 0; u < LUrls.size(); ++u) {
        if (!LInfosUrls[u].Valide || LInfosUrls[u].Https != (s == 1))
          continue;
        if (LAtteint[p][u])
          LUn = true;
        else if (!LAtteint[0][u])
          LTous = false;
      }
      LCapable[p][s] = LDirectSuffit ? LUn : LTous;
    }
  }

  for (size_t h = 0; h < LProxies.size(); ++h) {
    if (!LCapable[h][0])
      continue;
    for (size_t t = 0; t < LProxies.size(); ++t) {
      if (!LCapable[t][1] || !(t == h || (!LCapable[h][1] && !LCapable[t][0])))
        continue;
      if (!LEchecSysteme && MemeTexteSansCasse(LProxies[h], AConfig.FProxyHttpSysteme) &&
          MemeTexteSansCasse(LProxies[t], AConfig.FProxyHttpsSysteme))
        continue;
      TypePropositionModifConfigClientsHttp LProposition;
      LProposition.GenreConfigProxy = gcpConfigVarne;
      LProposition.ProxyHttpVarne = LProxies[h];
      LProposition.ProxyHttpsVarne = LProxies[t];
      for (size_t u = 0; u < LUrls.size(); ++u) {
        size_t LChoisi = LInfosUrls[u].Https ? t : h;
        if (LInfosUrls[u].Valide && LAtteint[0][u] && !LAtteint[LChoisi][u])
          TypeConfigClientsHttp::InsererDansTabExceptions(LInfosUrls[u].Hote, LProposition.TabExceptionsProxiesVarne);
      }
      FTabPropositions.push_back(LProposition);
    }
  }

  for (const std::string& LAdresse : LAdresses) {
    std::vector<std::string> LTrouves = FTraitementsAutoProxy->GetProxiesTrouves(LAdresse, LUrls);
    if (LTrouves.empty())
      continue;
    bool LFonctionne = true;
    for (size_t u = 0; u < LUrls.size() && LFonctionne; ++u) {
      if (!LInfosUrls[u].Valide)
        continue;
      int p = IndiceProxy(LProxies, LTrouves[u]);
      LFonctionne = p >= 0 && LAtteint[p][u];
    }
    if (!LFonctionne)
      continue;
    TypePropositionModifConfigClientsHttp LProposition;
    LProposition.GenreConfigProxy = LAdresse.empty() ? gcpWpad : gcpUrlConfig;
    LProposition.UrlConfigProxies = LAdresse;
    FTabPropositions.push_back(LProposition);
  }

  FTabDemandesAuthProxy = FTraitementsTest->GetTabDemandesAuthProxy();
  Terminer();
}
