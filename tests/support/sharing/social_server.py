#!/usr/bin/env python3
"""A small social network on loopback that checks every request on its own.

It serves the REST server, the mobile site, the login site (over TLS) and the main site, told apart by the
Host header. REST calls must carry a valid MD5 signature; pictures arrive as multipart forms, read with the
standard library's MIME parser. Whatever it finds wrong goes to the log as an "error" line, and the request
fails. It prints its HTTP port and its TLS port, then serves until it is killed.
"""

import argparse
import email.parser
import email.policy
import hashlib
import http.cookies
import http.server
import json
import os
import ssl
import threading
import urllib.parse

ARGS = None
LOCK = threading.Lock()
STATE = {"tokens": {}, "sessions": {}, "web": set(), "permission": False, "expired_once": False, "next": 1}
USER_ID = "100200300"


def log(**entry):
    with LOCK, open(ARGS.log, "a", encoding="utf-8") as out:
        out.write(json.dumps(entry) + "\n")


def new_id(prefix):
    with LOCK:
        STATE["next"] += 1
        return "%s%d" % (prefix, STATE["next"])


def xml(method, inner):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<%s_response xmlns="http://api.social.test/1.0/">%s'
            '</%s_response>' % (method, inner, method))


def rest_error(code, text):
    return '<?xml version="1.0"?><error_response><error_code>%d</error_code><error_msg>%s</error_msg>' \
           '</error_response>' % (code, text)


def parse_multipart(content_type, body):
    message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
        b"Content-Type: " + content_type.encode() + b"\r\n\r\n" + body)
    if not message.is_multipart():
        raise ValueError("not a multipart body")
    params, files = [], []
    for part in message.iter_parts():
        disposition = part.get("Content-Disposition", "")
        filename = part.get_param("filename", header="content-disposition")
        name = part.get_param("name", header="content-disposition")
        if filename is not None:
            files.append((filename, part.get_content_type(), part.get_payload(decode=True)))
        elif name is not None:
            params.append((name, part.get_payload(decode=True).decode("utf-8")))
        else:
            raise ValueError("a part without a name: " + disposition)
    return params, files


def check_signature(params):
    given = dict(params).get("sig")
    signed = sorted(("%s=%s" % (name, value) for name, value in params if name != "sig"), key=str.lower)
    session = STATE["sessions"].get(dict(params).get("session_key"))
    secret = session["secret"] if session else ARGS.secret
    expected = hashlib.md5(("".join(signed) + secret).encode("utf-8")).hexdigest()
    return given == expected


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def reply(self, body, cookies=()):
        data = body.encode("utf-8")
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        for cookie in cookies:
            self.send_header("Set-Cookie", cookie)
        self.end_headers()
        self.wfile.write(data)

    def fail(self, text):
        log(error=text, path=self.path)
        self.send_response(400)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def do_GET(self):
        self.fail("a GET request")

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        if len(body) != length:
            return self.fail("a body cut short after %d of %d bytes" % (len(body), length))
        host = self.headers.get("Host", "").split(":")[0]
        url = urllib.parse.urlsplit(self.path)
        secrets = [ARGS.secret] + [session["secret"] for session in STATE["sessions"].values()]
        if any(secret.encode() in body or secret in self.path for secret in secrets):
            return self.fail("a secret on the wire")
        try:
            if host == "api.social.test" and url.path == "/restserver.php":
                return self.rest(body)
            form = urllib.parse.parse_qsl(body.decode("ascii"), keep_blank_values=True, strict_parsing=bool(body))
            query = urllib.parse.parse_qs(url.query, keep_blank_values=True)
            cookie = http.cookies.SimpleCookie(self.headers.get("Cookie", ""))
            signed_in = "web" in cookie and cookie["web"].value in STATE["web"]
            if url.path == "/login.php" and host in ("m.social.test", "login.social.test"):
                return self.login(dict(form), query, signed_in)
            if url.path == "/authorize.php" and host == "www.social.test":
                return self.authorize(dict(form), signed_in)
            if url.path == "/logout.php" and host == "m.social.test":
                log(event="logout")
                return self.reply("<html>Bye</html>", ["web=; Domain=.social.test; Path=/; Max-Age=0"])
        except (ValueError, UnicodeDecodeError) as error:
            return self.fail("unreadable request: %s" % error)
        return self.fail("nothing here: %s %s" % (host, url.path))

    def login(self, form, query, signed_in):
        token = query.get("auth_token", [""])[0]
        if token not in STATE["tokens"]:
            return self.fail("a login with an unknown token")
        cookies = []
        if "email" in form:
            if form["email"] == ARGS.email and form["pass"] == ARGS.password:
                web = new_id("w")
                STATE["web"].add(web)
                cookies.append("web=%s; Domain=.social.test; Path=/" % web)
                signed_in = True
                log(event="credentials accepted")
            else:
                log(event="credentials refused")
        if signed_in:
            STATE["tokens"][token] = True
            return self.reply('<html><a href="http://m.social.test/logout.php">Logout</a></html>', cookies)
        action = "https://login.social.test/login.php?http&amp;v=1.0&amp;auth_token=" + token
        return self.reply('<html><form method="post" action="%s"><input name="email"/></form></html>' % action,
                          cookies)

    def authorize(self, form, signed_in):
        if not signed_in:
            return self.reply("<html>Please log in</html>")
        if form:
            if form.get("fb_dtsg") != "d7s9" or form.get("app_id") != ARGS.app_id:
                return self.fail("a wrong permission form")
            STATE["permission"] = True
            return self.reply('<div id="confirmation_login_content">Granted</div>')
        return self.reply('<script>fb_dtsg:"d7s9",post_form_id:"f123"</script>'
                          '<form action="/authorize.php?x=1" method="post"></form>')

    def rest(self, body):
        content_type = self.headers.get("Content-Type", "")
        files = []
        if content_type.startswith("multipart/form-data"):
            params, files = parse_multipart(content_type, body)
        elif content_type == "application/x-www-form-urlencoded":
            params = urllib.parse.parse_qsl(body.decode("ascii"), keep_blank_values=True, strict_parsing=True)
        else:
            return self.fail("a call of type " + content_type)
        if not check_signature(params):
            return self.fail("a wrong signature")
        values = dict(params)
        if values.get("api_key") != ARGS.api_key:
            return self.fail("a wrong key")
        method = values.get("method", "")
        log(event="call", method=method)
        session = STATE["sessions"].get(values.get("session_key"))
        if method == "Auth.createToken":
            token = new_id("t")
            STATE["tokens"][token] = False
            return self.reply(xml("Auth_createToken", token))
        if method == "Auth.getSession":
            if not STATE["tokens"].get(values.get("auth_token")):
                return self.reply(rest_error(100, "token not authorised"))
            key, secret = new_id("s"), new_id("secret")
            STATE["sessions"][key] = {"secret": secret}
            return self.reply(xml("Auth_getSession", "<session_key>%s</session_key><uid>%s</uid><expires>0"
                                  "</expires><secret>%s</secret>" % (key, USER_ID, secret)))
        if not session:
            return self.reply(rest_error(102, "session invalid"))
        if method == "Photos.getAlbums":
            return self.reply(xml("Photos_getAlbums", "<album><aid>77</aid><owner>%s</owner><name>Trip &amp; sea"
                                  "</name><size>3</size></album>" % USER_ID))
        if method == "Photos.upload":
            return self.upload(values, files)
        return self.fail("an unknown method " + method)

    def upload(self, values, files):
        if ARGS.expire_once and not STATE["expired_once"]:
            STATE["expired_once"] = True
            STATE["sessions"].clear()
            log(event="session expired")
            return self.reply(rest_error(102, "session expired"))
        if ARGS.refuse_uploads:
            return self.reply(rest_error(324, "missing or invalid image file"))
        if not STATE["permission"]:
            return self.reply(rest_error(200, "no permission"))
        if len(files) != 1:
            return self.fail("an upload with %d files" % len(files))
        name, content_type, data = files[0]
        caption = values.get("caption", "")
        if "/" in caption or caption in ("", ".", ".."):
            return self.fail("a caption that is no file name")
        with open(os.path.join(ARGS.out, caption), "wb") as out:
            out.write(data)
        log(event="upload", caption=caption, file=name, type=content_type, size=len(data))
        return self.reply(xml("Photos_upload", "<pid>1</pid><aid>77</aid><owner>%s</owner>" % USER_ID))


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    for name in ("api-key", "secret", "app-id", "email", "password", "out", "log", "cert", "key"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--expire-once", action="store_true")
    parser.add_argument("--refuse-uploads", action="store_true")
    ARGS = parser.parse_args()
    plain = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    secure = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(ARGS.cert, ARGS.key)
    secure.socket = context.wrap_socket(secure.socket, server_side=True)
    threading.Thread(target=secure.serve_forever, daemon=True).start()
    print(plain.server_address[1], secure.server_address[1], flush=True)
    plain.serve_forever()


if __name__ == "__main__":
    main()
