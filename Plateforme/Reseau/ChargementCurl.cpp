// libcurl, opened at its first call rather than by the dynamic loader: the programs link it for
// their HTTP client, which most starts never use, and libcurl brings some twenty-five shared
// libraries of its own (TLS, HTTP/2, SSH, LDAP, Kerberos...) that the loader would otherwise map
// and relocate before main. Each function the project calls is defined here with libcurl's own
// declaration and passes the call on to the library's; the headers are libcurl's, unchanged.
//
// Without the library (not installed), the functions that make a handle answer nil and the
// others their "failed" code: callers already handle both.
// Functions, not the checking macros that GCC builds put in their place.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>

namespace
{
void* BibliothequeCurl()
{
  // RTLD_LOCAL: its symbols stay its own; the static is made once, even across threads.
  static void* const LPoignee = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  return LPoignee;
}

template <class F>
F FonctionCurl(const char* ANom)
{
  void* LPoignee = BibliothequeCurl();
  return LPoignee ? reinterpret_cast<F>(dlsym(LPoignee, ANom)) : nullptr;
}

// The library's function of the same name and type as the one being defined.
#define VN_CURL(nom) static const auto LSuivante = FonctionCurl<decltype(&::nom)>(#nom)

// The variadic calls take exactly one argument after the option, a long, a curl_off_t, an object
// pointer or a function pointer: on the 64-bit ABIs the project builds for, all four travel in
// one general register, so that reading it as a pointer and passing it on keeps its bits.
void* ArgumentUnique(va_list AArguments) { return va_arg(AArguments, void*); }
}  // namespace

extern "C"
{
  CURL* curl_easy_init()
  {
    VN_CURL(curl_easy_init);
    return LSuivante ? LSuivante() : nullptr;
  }

  CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...)
  {
    VN_CURL(curl_easy_setopt);
    va_list LArguments;
    va_start(LArguments, option);
    void* LValeur = ArgumentUnique(LArguments);
    va_end(LArguments);
    return LSuivante ? LSuivante(curl, option, LValeur) : CURLE_FAILED_INIT;
  }

  CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...)
  {
    VN_CURL(curl_easy_getinfo);
    va_list LArguments;
    va_start(LArguments, info);
    void* LValeur = ArgumentUnique(LArguments);
    va_end(LArguments);
    return LSuivante ? LSuivante(curl, info, LValeur) : CURLE_FAILED_INIT;
  }

  CURLcode curl_easy_perform(CURL* curl)
  {
    VN_CURL(curl_easy_perform);
    return LSuivante ? LSuivante(curl) : CURLE_FAILED_INIT;
  }

  CURLcode curl_easy_pause(CURL* handle, int bitmask)
  {
    VN_CURL(curl_easy_pause);
    return LSuivante ? LSuivante(handle, bitmask) : CURLE_FAILED_INIT;
  }

  void curl_easy_cleanup(CURL* curl)
  {
    VN_CURL(curl_easy_cleanup);
    if (LSuivante)
      LSuivante(curl);
  }

  const char* curl_easy_strerror(CURLcode code)
  {
    VN_CURL(curl_easy_strerror);
    return LSuivante ? LSuivante(code) : "La bibliothèque libcurl.so.4 est introuvable.";
  }

  void curl_free(void* p)
  {
    VN_CURL(curl_free);
    if (LSuivante)
      LSuivante(p);
  }

  CURLM* curl_multi_init()
  {
    VN_CURL(curl_multi_init);
    return LSuivante ? LSuivante() : nullptr;
  }

  CURLMcode curl_multi_add_handle(CURLM* multi_handle, CURL* curl_handle)
  {
    VN_CURL(curl_multi_add_handle);
    return LSuivante ? LSuivante(multi_handle, curl_handle) : CURLM_INTERNAL_ERROR;
  }

  CURLMcode curl_multi_remove_handle(CURLM* multi_handle, CURL* curl_handle)
  {
    VN_CURL(curl_multi_remove_handle);
    return LSuivante ? LSuivante(multi_handle, curl_handle) : CURLM_INTERNAL_ERROR;
  }

  CURLMcode curl_multi_cleanup(CURLM* multi_handle)
  {
    VN_CURL(curl_multi_cleanup);
    return LSuivante ? LSuivante(multi_handle) : CURLM_INTERNAL_ERROR;
  }

  CURLMsg* curl_multi_info_read(CURLM* multi_handle, int* msgs_in_queue)
  {
    VN_CURL(curl_multi_info_read);
    return LSuivante ? LSuivante(multi_handle, msgs_in_queue) : nullptr;
  }

  CURLMcode curl_multi_perform(CURLM* multi_handle, int* running_handles)
  {
    VN_CURL(curl_multi_perform);
    return LSuivante ? LSuivante(multi_handle, running_handles) : CURLM_INTERNAL_ERROR;
  }

  CURLMcode curl_multi_poll(CURLM* multi_handle, struct curl_waitfd extra_fds[], unsigned int extra_nfds, int timeout_ms, int* ret)
  {
    VN_CURL(curl_multi_poll);
    return LSuivante ? LSuivante(multi_handle, extra_fds, extra_nfds, timeout_ms, ret) : CURLM_INTERNAL_ERROR;
  }

  CURLMcode curl_multi_wakeup(CURLM* multi_handle)
  {
    VN_CURL(curl_multi_wakeup);
    return LSuivante ? LSuivante(multi_handle) : CURLM_INTERNAL_ERROR;
  }

  CURLSH* curl_share_init()
  {
    VN_CURL(curl_share_init);
    return LSuivante ? LSuivante() : nullptr;
  }

  CURLSHcode curl_share_setopt(CURLSH* share, CURLSHoption option, ...)
  {
    VN_CURL(curl_share_setopt);
    va_list LArguments;
    va_start(LArguments, option);
    void* LValeur = ArgumentUnique(LArguments);
    va_end(LArguments);
    return LSuivante ? LSuivante(share, option, LValeur) : CURLSHE_NOT_BUILT_IN;
  }

  CURLSHcode curl_share_cleanup(CURLSH* share)
  {
    VN_CURL(curl_share_cleanup);
    return LSuivante ? LSuivante(share) : CURLSHE_NOT_BUILT_IN;
  }

  struct curl_slist* curl_slist_append(struct curl_slist* list, const char* data)
  {
    VN_CURL(curl_slist_append);
    return LSuivante ? LSuivante(list, data) : nullptr;
  }

  void curl_slist_free_all(struct curl_slist* list)
  {
    VN_CURL(curl_slist_free_all);
    if (LSuivante)
      LSuivante(list);
  }

  CURLU* curl_url()
  {
    VN_CURL(curl_url);
    return LSuivante ? LSuivante() : nullptr;
  }

  void curl_url_cleanup(CURLU* handle)
  {
    VN_CURL(curl_url_cleanup);
    if (LSuivante)
      LSuivante(handle);
  }

  CURLUcode curl_url_get(CURLU* handle, CURLUPart what, char** part, unsigned int flags)
  {
    VN_CURL(curl_url_get);
    return LSuivante ? LSuivante(handle, what, part, flags) : CURLUE_OUT_OF_MEMORY;
  }

  CURLUcode curl_url_set(CURLU* handle, CURLUPart what, const char* part, unsigned int flags)
  {
    VN_CURL(curl_url_set);
    return LSuivante ? LSuivante(handle, what, part, flags) : CURLUE_OUT_OF_MEMORY;
  }
}
