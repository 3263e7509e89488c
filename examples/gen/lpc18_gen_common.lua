-- LPC18xx 生成スクリプトの共通部: パラメータの問い合わせと生成ファイルの書き出し
-- 各スクリプトが dofile で読み込む。文字コードは Shift_JIS (コードページ 932)。
local M = {}

-- 構成ツールのパス (D:\out\x) を io ライブラリが開けるパス (/out/x) にする
function M.syspath(path)
  return (path:gsub('^%a:', ''):gsub('\\', '/'))
end

-- 整数パラメータ: 回答のない名前は 0
function M.int(name, index)
  return VRTGetParamInteger(name, index or 0)
end

-- フラグ (0/1) を真偽値として
function M.flag(name, index)
  return M.int(name, index) ~= 0
end

-- 文字列パラメータ: 回答がなければ生成を中止する
function M.text(name, index)
  local value = VRTGetParamString(name, index or 0)
  if value == nil then
    error(string.format('パラメータ %s (インデックス %d) に回答がありません', name, index or 0), 2)
  end
  return value
end

-- 文字列パラメータ: 回答がなければ default
function M.opttext(name, index, default)
  local value = VRTGetParamString(name, index or 0)
  if value == nil then
    return default
  end
  return value
end

-- 32 ビットの符号なし値 (問い合わせの答えは符号付き 32 ビット)
function M.u32(value)
  return value % 4294967296
end

function M.hex(value, digits)
  return string.format('0x%0' .. (digits or 8) .. 'X', M.u32(value))
end

-- C の文字列リテラル
function M.cstring(text)
  return '"' .. text:gsub('[\\"]', '\\%0') .. '"'
end

local Output = {}
Output.__index = Output

function Output:line(format, ...)
  self.lines[#self.lines + 1] = select('#', ...) > 0 and string.format(format, ...) or format
end

function Output:blank()
  self.lines[#self.lines + 1] = ''
end

-- #define NAME VALUE /* コメント */ (名前を揃える)
function Output:define(name, value, comment)
  local text = string.format('#define %-36s %s', name, tostring(value))
  if comment then
    text = string.format('%-60s /* %s */', text, comment)
  end
  self.lines[#self.lines + 1] = text
end

function Output:close()
  if self.guard then
    self:blank()
    self:line('#endif /* %s */', self.guard)
  end
  local file = assert(io.open(self.path, 'wb'))
  file:write(table.concat(self.lines, '\n'), '\n')
  file:close()
end

-- 出力パス (VRTGetOutputFile) + suffix のファイルを作る。ヘッダには二重読み込み防止を付ける。
function M.open(suffix, title)
  local base = VRTGetOutputFile()
  local name = base:match('[^\\]*$') .. suffix
  local output = setmetatable({ path = M.syspath(base) .. suffix, lines = {} }, Output)
  output:line('/*')
  output:line(' * %s', name)
  output:line(' * %s', title)
  output:line(' *')
  output:line(' * このファイルは Orv 構成ツールが自動生成しました。直接編集しないでください。')
  output:line(' * 設定を変更するときは構成ツールで変更し、再生成してください。')
  output:line(' */')
  output:blank()
  if suffix:match('%.h$') then
    output.guard = name:upper():gsub('[^%w]', '_') .. '_'
    output:line('#ifndef %s', output.guard)
    output:line('#define %s', output.guard)
    output:blank()
  end
  return output
end

-- クロックツリー: 入力クロックと各段のソース選択から周波数を求める。
-- 周波数は構成ツールの画面で計算されるため、画面を開かずに生成しても同じ結果になるよう
-- ここで計算し直す。停止している入力、PLL、分周器、ベースクロックは 0 Hz。
function M.clockTree()
  local t = {
    use32k = M.flag('CFG_LPC18_CLOCK_USE_32K'),
    useExt = M.flag('CFG_LPC18_CLOCK_USE_EXT'),
    ext = M.u32(M.int('CFG_LPC18_CLOCK_EXT_CLK')),
    useEnetRx = M.flag('CFG_LPC18_CLOCK_USE_ENET_RX'),
    enetRx = M.u32(M.int('CFG_LPC18_CLOCK_ENET_RX_CLK')),
    useEnetTx = M.flag('CFG_LPC18_CLOCK_USE_ENET_TX'),
    enetTx = M.u32(M.int('CFG_LPC18_CLOCK_ENET_TX_CLK')),
    useGp = M.flag('CFG_LPC18_CLOCK_USE_GP'),
    gp = M.u32(M.int('CFG_LPC18_CLOCK_GP_CLKIN')),
    pll0 = { enable = M.flag('CFG_LPC18_CLOCK_PLLCLKEN0'), source = M.int('CFG_LPC18_CLOCK_PLLCLKSEL0'),
             m = M.int('CFG_LPC18_CLOCK_PLLMSEL0') },
    pll1 = { enable = M.flag('CFG_LPC18_CLOCK_PLLCLKEN1'), source = M.int('CFG_LPC18_CLOCK_PLLCLKSEL1'),
             n = M.int('CFG_LPC18_CLOCK_PLLNSEL1'), m = M.int('CFG_LPC18_CLOCK_PLLMSEL1') },
    idiv = {},
    base = {},
  }
  for i = 0, 4 do
    t.idiv[i] = { use = M.flag('CFG_LPC18_CLOCK_IDIV_USE', i), source = M.int('CFG_LPC18_CLOCK_IDIV_CLKSEL', i),
                  divider = M.int('CFG_LPC18_CLOCK_IDIV', i) }
  end
  for i = 0, 27 do
    t.base[i] = { use = M.flag('CFG_LPC18_CLOCK_OUTCLK_USE', i), source = M.int('CFG_LPC18_CLOCK_OUTCLK_CLKSEL', i) }
  end

  -- ソース (CLK_SEL の値) の周波数。分周器が互いを選ぶ循環は 0 Hz。
  function t.frequency(source, depth)
    depth = depth or 0
    if depth > 8 then
      return 0
    end
    if source == 0 then
      return t.use32k and 32768 or 0
    elseif source == 1 then
      return 12000000
    elseif source == 2 then
      return t.useEnetRx and t.enetRx or 0
    elseif source == 3 then
      return t.useEnetTx and t.enetTx or 0
    elseif source == 4 then
      return t.useGp and t.gp or 0
    elseif source == 6 then
      return t.useExt and t.ext or 0
    elseif source == 7 then
      return t.pll0.enable and t.frequency(t.pll0.source, depth + 1) * 2 * t.pll0.m or 0
    elseif source == 9 then
      if not t.pll1.enable or t.pll1.n <= 0 then
        return 0
      end
      return math.floor(t.frequency(t.pll1.source, depth + 1) / t.pll1.n) * t.pll1.m
    elseif source >= 12 and source <= 16 then
      local d = t.idiv[source - 12]
      if not d.use or d.divider <= 0 then
        return 0
      end
      return math.floor(t.frequency(d.source, depth + 1) / d.divider)
    end
    return 0
  end

  -- ベースクロック i の周波数
  function t.baseFrequency(i)
    local b = t.base[i]
    return b.use and t.frequency(b.source) or 0
  end

  return t
end

return M
