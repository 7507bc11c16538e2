# Sourced by the test and CI scripts: nothing that runs after it reaches past this machine. Every
# web request goes to a proxy on loopback where nothing listens (port 9), loopback itself
# excepted, so a test that forgets to point a download at its loopback server fails instead of
# reaching out.
export http_proxy=http://127.0.0.1:9 https_proxy=http://127.0.0.1:9 all_proxy=http://127.0.0.1:9
export HTTP_PROXY=$http_proxy HTTPS_PROXY=$https_proxy ALL_PROXY=$all_proxy
export no_proxy=127.0.0.1,localhost,::1 NO_PROXY=127.0.0.1,localhost,::1
